/*
 * Fills the two character cards and turns a click on one into the start of the current life. The
 * choice stores the character, sets the birth period and draws a talent, and then the companion
 * screens take over. Going back abandons the half-made life.
 */
#include "game/liferun/start/character_select_view.h"

#include <fmt/ranges.h>

#include "config/config_manager.h"
#include "game/companions/companion_screens.h"
#include "game/liferun/start/new_life.h"
#include "game/state/life/user_data_manager.h"
#include "game/state/luck/rule_streams.h"

namespace Game {
namespace {

void Describe(const ItemCharacter& card) {
  const cfg::Tables& tables = ConfigManager::Tables();
  const cfg::Role::CharacterCfg* character = tables.Character.GetOrDefault(card.idCharacter);
  if (!character) return;
  std::vector<std::string> talents;
  for (const int id : character->ListTalent) {
    // A talent id that the table lacks is left out of the line.
    if (const cfg::TalentDefine* talent = tables.Talent.GetOrDefault(id)) talents.push_back(talent->Name);
  }
  card.textName->SetText(character->Name);
  card.textTalents->SetText("{}", fmt::join(talents, " · "));
}

}  // namespace

void SelectCharacterToAddTalent(int idCharacter) {
  // Stored before the lookup, so an unknown id is kept too, but such a character gets no period
  // and no talent.
  UserDataManager::Instance().idCharacter = idCharacter;
  const cfg::Role::CharacterCfg* character = ConfigManager::Tables().Character.GetOrDefault(idCharacter);
  if (!character) return;
  CurrentLife().PromotionCtrl.SetBirthPeriod(character->BindInitPeriod, true);
  // One talent is drawn from the character's list, while the card names them all. An empty list
  // draws nothing.
  if (!character->ListTalent.empty())
    CurrentLife().AddTalent(RuleStreams::Next(Outcome::kCharacterTalent).Pick(character->ListTalent));
}

void CharacterSelectView::OnCreate() {
  for (const Handle<Button> button : {ui->buttonCharacter1, ui->buttonCharacter2}) {
    const Handle<ItemCharacter> card = button->GetComponent<ItemCharacter>();
    Describe(*card);
    OnClick(button, [this, card] { Choose(card->idCharacter); });
  }
  OnClick(ui->buttonBack, &AbandonNewLife);
}

void CharacterSelectView::Choose(int idCharacter) {
  // A second click after the view has closed would otherwise add another talent to the same life.
  if (!IsOpen()) return;
  SelectCharacterToAddTalent(idCharacter);
  Close();
  OpenView<ImmortalSelectView>();
}

}  // namespace Game
