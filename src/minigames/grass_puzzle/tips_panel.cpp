#include "minigames/grass_puzzle/tips_panel.h"

#include "minigames/grass_puzzle/grass_game_common.h"

namespace Game {
namespace {

constexpr Vec2 kMargin{100, 100};
// The pictures of the large maps are drawn at half size. The first of them has its margin doubled too.
constexpr int kFirstDoubledLevel = 5;

}  // namespace

void TipsPanel::InitPanel(int level) {
  if (!GrassGameCommon::IsLevel(level)) return;
  tipsImg->SetSprite(tipsSpArray.at(level - 1));
  tipsImg->SetNativeSize();
  const float scale = level >= kFirstDoubledLevel ? 2 : 1;
  tipsImg->Transform().SetScale(scale);
  const Vec2 margin = level == kFirstDoubledLevel ? kMargin * scale : kMargin;
  bgImg->Transform().SetSize(tipsImg->Transform().Size() * scale + margin);
}

}  // namespace Game
