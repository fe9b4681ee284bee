/*
 * Fills the bubble, shows it and puts it at the widget's lower edge.
 */
#include "game/liferun/screen/detail_bubble.h"

namespace Game {

void DetailBubble::Show(const Component& below, std::string_view title, std::string_view text) {
  txtTitle->SetText(title);
  txtContent->SetText(text);
  SetActive(true);

  constexpr float kMargin = 24;
  const Rect target = Transform().WorldToLocal().Bounds(below.Transform().WorldBounds());
  const float room = GetObject().Parent()->Transform().Size().x - box->Transform().Size().x;
  // In a parent 1000 wide, a box 400 wide may shift 276 either way; one too wide stays at 0.
  const float reach = std::max(0.0F, room / 2 - kMargin);
  box->Transform().SetLocalPosition({std::clamp(target.Center().x, -reach, reach), target.min.y});
}

}  // namespace Game
