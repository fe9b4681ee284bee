/*
 * Draws the walk through life: two landscape layers loop at different speeds behind a hero whose
 * skin follows period and age, with the immortal alongside. Show sets everything up and then
 * registers RefreshSkin and ShowPetAnimation for the life's events, so later changes arrive
 * through those and not by polling. SetBG picks the landscape from the plot type and the
 * character, and can be called again by itself.
 */
#include "game/liferun/screen/run_scene.h"

#include "config/config_manager.h"
#include "game/companions/companion_events.h"
#include "game/companions/immortal/immortal_system.h"
#include "game/liferun/story/plot_manager.h"
#include "game/state/life/user_data_manager.h"
#include "game/state/static_helper.h"

namespace Game {
namespace {

constexpr float kLandscapeWidth = 2048;
// Both layers cover the same distance, so the longer time makes the far one slower: about 17 units
// a second against 34 for the near one.
constexpr float kFarSeconds = 120;
constexpr float kNearSeconds = 60;
constexpr int kOldestChild = 15;

void Scroll(Handle<SceneObject> layer, float seconds) {
  // The layer moves by exactly one picture, say from 0 to -2048, where its second copy stands as
  // the first did at the start. The jump back on each loop therefore goes unseen, as long as the
  // picture is kLandscapeWidth wide.
  const float end = layer->Transform().AnchoredPosition().x - kLandscapeWidth;
  Tweens::AnchorPosX(layer, end, seconds).SetEase(Ease::Linear).SetLoops(kLoopForever);
}

void Paint(Handle<SceneObject> layer, const std::string& sprite) {
  for (const Handle<SceneObject> half : layer->Children()) half->GetComponent<Image>()->SetSpriteAt(sprite);
}

// A child grows up even without leaving the first period.
const cfg::PeriodDefine* PeriodOfTheLook() {
  const cfg::PeriodDefine* period = CurrentLife().PromotionCtrl.CurPeriodDefine();
  if (!period || period->AnimName != PromotionCtrl::GetInitAnimName()) return period;
  // The limit is inclusive: at 15 the child's look stays, at 16 the adult one is used, if the
  // table has it.
  if (CurrentLife().LifeCurr() <= kOldestChild) return period;
  const cfg::PeriodDefine* adult = ConfigManager::Tables().Period.FindBy(&cfg::PeriodDefine::AnimName, "2_Fanren");
  return adult ? adult : period;
}

}  // namespace

void RunScene::Show() {
  SetBG();
  Scroll(kFarObj, kFarSeconds);
  Scroll(kNearObj, kNearSeconds);
  kSkeletonAnim->SetData(StaticHelper::IsMo() ? "HeroMo" : "HeroXian");
  kSkeletonAnim->Play("1walk", true);
  RefreshSkin();
  ShowPetAnimation();

  GlobalUserData& life = CurrentLife();
  life.PromotionCtrl.periodChangeEvent.Register(this, &RunScene::RefreshSkin);
  life.RefreshYear.Add({this, &RunScene::RefreshSkin});
  life.RefreshYear.Add({this, &RunScene::ShowPetAnimation});
  RegisterEvent<ImmortalStageReachedEvent>(this, &RunScene::ShowPetAnimation);
}

void RunScene::SetBG() {
  // Side modes share one landscape, whichever character is played.
  if (IsSideMode(PlotManager::Instance().PlotType)) return ShowLandscape("mystery");
  ShowLandscape(UserDataManager::Instance().idCharacter == StaticHelper::freeCharacterID ? "xian" : "mo");
}

void RunScene::ShowLandscape(std::string_view name) {
  Paint(kFarObj, fmt::format("Landscape/{}_far", name));
  Paint(kNearObj, fmt::format("Landscape/{}_near", name));
  scenery->SetData(fmt::format("Scenery_{}", name));
  scenery->SetActive(true);
}

void RunScene::RefreshSkin() {
  const cfg::PeriodDefine* period = PeriodOfTheLook();
  if (!period) return;
  // This runs at each refresh of the year, so a skin already worn is not set again.
  if (kSkeletonAnim->Skin() != period->AnimName) kSkeletonAnim->SetSkin(period->AnimName);
  // Entry 1 is used when IsMo() holds, otherwise entry 0. With fewer than two the hero keeps its
  // position.
  if (period->RoleOffset.size() < 2) return;
  const cfg::Vec3 offset = period->RoleOffset[StaticHelper::IsMo() ? 1 : 0];
  kSkeletonAnim->Transform().SetLocalPosition({offset.x, offset.y});
}

void RunScene::ShowPetAnimation() {
  const ImmortalCfg* stage = GetSystem<ImmortalSystem>().ShownStage();
  Pet->SetActive(stage != nullptr);
  // The stage is remembered even when it is null, so going from a stage to none and back loads it
  // again. An unchanged stage returns here and its animation plays on without a restart.
  if (std::exchange(petStage_, stage) == stage || !stage) return;
  Pet->SetData(stage->ImmortalFigureResource);
  Pet->Play(stage->ImmortalAnimation, true);
  Pet->Transform().SetLocalPosition({stage->LocalPos.x, stage->LocalPos.y});
  Pet->Transform().SetScale({stage->LocalScale.x, stage->LocalScale.y});
}

}  // namespace Game
