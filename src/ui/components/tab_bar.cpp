/*
 * Keeps one tab marked: a tap runs Select, which marks through SetSelected and then raises
 * onSelect, while the initial choice of tab 0 raises nothing.
 */
#include "ui/components/tab_bar.h"

namespace Tavix {

void Tab::SetChosen(bool chosen) {
  background->SetSprite(chosen ? chosenSprite : otherSprite);
  label->SetColor(chosen ? chosenColor : otherColor);
}

void TabBar::OnCreated() {
  // Inactive tabs count too, so a hidden one still takes up an index.
  tabs_ = GetObject().GetComponentsInChildren<Tab>(Search::IncludeInactive);
  for (int i = 0; i < std::ssize(tabs_); ++i) tabs_[i]->button->onClick.Set({WatchLife(), [this, i] { Select(i); }});
  SetSelected(0);
}

void TabBar::Select(int index) {
  SetSelected(index);
  onSelect.Invoke(index);
}

void TabBar::SetSelected(int index) {
  selected_ = index;
  // An index that no tab has leaves every tab unchosen.
  for (int i = 0; i < std::ssize(tabs_); ++i) tabs_[i]->SetChosen(i == index);
}

}  // namespace Tavix
