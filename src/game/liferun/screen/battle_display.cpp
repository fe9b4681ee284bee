/*
 * Plays the battle on the run screen: the hurt effects, the damage lines, and the HP and shield
 * bars. Show wires the effects and attributes and restores a battle in progress; ShowStart,
 * ShowFight and ShowEnd then follow its course. The battle waits for the callback it hands over,
 * which ShowFight parks in afterHit_ until OnHit takes it, so a path that drops the callback would
 * stall the battle.
 */
#include "game/liferun/screen/battle_display.h"

#include "config/config_manager.h"
#include "engine/format/arithmetic.h"
#include "game/items/item_events.h"
#include "game/items/talismans/fu_lu_model.h"
#include "game/liferun/battle/battle_system.h"
#include "game/state/life/user_data_manager.h"
#include "ui/audio/audio_manager.h"

namespace Game {
namespace {

constexpr float kShieldSeconds = 0.2F;
constexpr double kTalismanSeconds = 2;
constexpr double kPauseSeconds = 0.3;
constexpr std::array kFlinches{"hurt1", "hurt2", "hurt3", "hurt4"};

}  // namespace

void BattleDisplay::Show(Handle<SkeletonGraphic> character) {
  character_ = character;
  for (const auto effect : {kSkeletonHurt, kNewSkeletonHurt})
    effect->onEvent.Set({this, &BattleDisplay::OnAnimationEvent});
  // The shield is computed from these two attributes, so a change of either has to refresh it.
  for (const AttrType type : {AttrType::XW, AttrType::TZ}) {
    CurrentLife().AllAttrsCtrl.RegisterOnValueChanged(type, {this, &BattleDisplay::ChangeHD});
  }
  ChangeHD();

  const auto& battle = GetSystem<BattleSystem>();
  // Comes after ChangeHD, which sends the shield bar towards full and would otherwise override the
  // restored value.
  if (!battle.IsNeedRestore()) return;
  for (const BattleData& fight : battle.battleDatas) mainHurtInfoCtrl->ShowHurt(fight, true);
  battleHPCtrl->Restore(battle.GetCurHPPer());
  RoleHDSlider->Restore(battle.GetCurHDPer());
}

void BattleDisplay::ChangeHD() {
  AllAttrsCtrl& attrs = CurrentLife().AllAttrsCtrl;
  // The sum stops at the limit of int instead of overflowing.
  const int strength = SaturatingAdd(attrs.GetFinalAttrValue(AttrType::XW), attrs.GetFinalAttrValue(AttrType::TZ));
  const float shield = ConfigManager::Constants().DefaultHDCoefficient * static_cast<float>(strength);
  // The fraction is dropped: with a coefficient of 0.5 and attributes of 30 and 11, 20.5 becomes
  // 20.
  attrs.SetValue(AttrType::HD, TruncateToInt(shield), "XW&TZ");
  UpdateHDUI();
}

void BattleDisplay::UpdateHDUI() {
  // With no HP left the bar is not refilled, but the number is still updated.
  if (GetSystem<BattleSystem>().GetCurHPPer() > 0) RoleHDSlider->SetTargetHP(1, kShieldSeconds);
  HDProgressText->SetText("{}", CurrentLife().AllAttrsCtrl.GetFinalAttrValue(AttrType::HD));
}

Task<> BattleDisplay::ShowStart(Action<> callBack) {
  if (GetModel<FuLuModel>().IsHasFuLu()) {
    SkeletonFulu->PlayOnceAndHide("animation");
    PlaySound("SFX/FLeffect.mp3");
    SendEvent(UseFuluEvent{});
    co_await Delay(kTalismanSeconds);
  }
  callBack();
}

void BattleDisplay::ShowFight(bool isHeavy, bool isMulti, cfg::HurtType hurtType, const BattleData& fight,
                              Action<> callBack) {
  const cfg::HurtCfg* hurt = ConfigManager::Tables().HurtInfo.FindBy(&cfg::HurtCfg::Type, hurtType);
  // One effect plays at a time. A fight that comes during another's effect, or has no row for its
  // hurt type, takes the short way below.
  if (hurt && hurtEffect_.IsDone()) {
    // Parked before the effect starts, because OnHit looks for it here.
    afterHit_ = std::move(callBack);
    hurtEffect_ =
        PlayHurt(isHeavy ? kNewSkeletonHurt : kSkeletonHurt, hurt, isMulti ? std::optional(fight) : std::nullopt);
    return;
  }
  // The fight goes without its effect, but the bar and the lines still tell the truth.
  if (isMulti) mainHurtInfoCtrl->ShowHurt(fight, false);
  battleHPCtrl->SetTargetHP(GetSystem<BattleSystem>().GetCurHPPer());
  callBack();
}

Task<> BattleDisplay::PlayHurt(Handle<SkeletonGraphic> effect, const cfg::HurtCfg* hurt,
                               std::optional<BattleData> line) {
  effect->SetActive(true);
  effect->Transform().SetLocalPosition(hurt->OffsetPos);
  effect->Transform().SetScale(static_cast<float>(hurt->Scale));
  // Started now and awaited further down, so that the sound and the damage line run alongside the
  // animation.
  const Task<> played = effect->PlayToEnd(hurt->EffName);
  PlaySound(fmt::format("SFX/{}.mp3", hurt->EffName));
  co_await Delay(kPauseSeconds);
  if (line) mainHurtInfoCtrl->ShowHurt(*line, false);
  co_await played;
  OnHit();  // An animation without the event must not hold the battle up for ever.
  co_await Delay(kPauseSeconds);
  character_->Play(GetSystem<BattleSystem>().GetCurIdleAnim(), true);
  effect->SetActive(false);
}

void BattleDisplay::OnAnimationEvent(const std::string& name) {
  if (name == "hit") OnHit();
}

Task<> BattleDisplay::OnHit() {
  // Taking the callback out lets the battle go on once, whether the hit event or the end of the
  // animation comes first.
  const std::optional<Action<>> callBack = std::exchange(afterHit_, std::nullopt);
  if (!callBack) co_return;
  const auto& battle = GetSystem<BattleSystem>();
  character_->Play(Looks().Pick(kFlinches));
  // The shield bar moves first, and the HP bar only when that is done.
  co_await Delay(RoleHDSlider->SetTargetHP(battle.GetCurHDPer(), kShieldSeconds));
  co_await Delay(battleHPCtrl->SetTargetHP(battle.GetCurHPPer()));
  UpdateHDUI();
  // Gives the shield bar time to refill before the next fight.
  co_await Delay(kShieldSeconds);
  (*callBack)();
}

void BattleDisplay::ShowEnd() {
  // Left running, the effect would later set the character back to idle over the animation chosen
  // below.
  hurtEffect_.Cancel();
  hurtEffect_ = {};
  // The cancelled effect no longer reaches its own hiding step, so both are hidden here.
  kSkeletonHurt->SetActive(false);
  kNewSkeletonHurt->SetActive(false);
  mainHurtInfoCtrl->RecycleHurt();
  const auto& battle = GetSystem<BattleSystem>();
  // After a death the bars stay as the last fight left them.
  if (battle.IsBattleDead()) return character_->Play(battle.GetCurIdleAnim(), true);
  battleHPCtrl->SetTargetHP(1);
  // The shield comes back also after a loss that took the last point of HP.
  RoleHDSlider->SetTargetHP(1, kShieldSeconds);
  UpdateHDUI();
  character_->Play("1walk", true);
}

}  // namespace Game
