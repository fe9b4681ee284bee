/*
 * Shows a talent in the colour of its quality, and on a tap looks up through the parents for a
 * bubble to explain it.
 */
#include "game/liferun/screen/item_main_talent.h"

#include "config/config_manager.h"
#include "game/liferun/screen/detail_bubble.h"

namespace Game {

void ItemMainTalent::ShowUI(int idTalent) {
  constexpr std::array<Color32, 4> kColors{
      {{75, 153, 200, 255}, {155, 78, 229, 255}, {224, 142, 35, 255}, {253, 67, 67, 255}}};
  const cfg::TalentDefine& talent = ConfigManager::Tables().Talent.Get(idTalent);
  // Counts from B as 0. A quality below B wraps round to a huge number, so the one test below
  // catches both ends.
  const size_t rank = static_cast<size_t>(talent.Quality) - static_cast<size_t>(cfg::TypeQuality::B);
  const bool isRanked = rank < kColors.size();
  const Color32 color = kColors[isRanked ? rank : 0];
  textName->SetText("<color=#{:02X}{:02X}{:02X}>{}</color>", color.r, color.g, color.b, talent.Name);
  // An unranked talent borrows the first colour for its name, but its icon is invisible.
  icon->SetColor(Color::FromBytes(color).WithAlpha(isRanked ? 1 : 0));
  buttonItem->onClick.Set({WatchLife(), [this, &talent] { Explain(talent.Desc); }});
}

void ItemMainTalent::Explain(const std::string& description) const {
  // The nearest bubble above the entry: the run screen's, or that of a sheet opened over it.
  for (Handle<SceneObject> node = GetObject().Parent(); node; node = node->Parent()) {
    if (const auto bubble = node->GetComponentInChildren<DetailBubble>(Search::IncludeInactive))
      return bubble->Show(*this, textName->GetText(), description);
  }
}

}  // namespace Game
