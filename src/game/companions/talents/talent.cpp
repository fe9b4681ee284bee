/*
 * Adds a talent's bonuses to the life's attributes and the soul store, or subtracts them.
 * SetInForce keeps no record, so each adding call needs one matching removal; for conditional
 * talents the flag in Switch ensures that.
 */
#include "game/companions/talents/talent.h"

#include "config/config_manager.h"
#include "game/items/souls/general_soul_system.h"
#include "game/state/life/user_data_manager.h"

namespace Game {

void Talent::SetInForce(bool inForce) const {
  const std::string tag = "Talent";
  const auto shift = inForce ? &AllAttrsCtrl::AddValueByList : &AllAttrsCtrl::ReduceValueByList;
  (CurrentLife().AllAttrsCtrl.*shift)(Cfg->AddAttrs, tag, true);
  (GetModel<GeneralSoulModel>().AttrsCtrl.*shift)(Cfg->ToFabaoAttr, tag, true);
  GetSystem<GeneralSoulSystem>().RefreshBaseAttr();
}

bool OverAttrTalent::Check() {
  return Switch(IsAttrHigh());
}

bool OverAttrTalent::IsAttrHigh() const {
  return CurrentLife().AllAttrsCtrl.GetFinalAttrValue(Cfg->Over100Attr) >= ConfigManager::Constants().OverXTalent;
}

bool OverAttrTalent::Switch(bool on) {
  // An unchanged answer stops here, so repeated checks cannot add the same bonuses twice.
  if (std::exchange(isTrigger_, on) == on) return false;
  SetInForce(on);
  return true;
}

}  // namespace Game
