/*
 * Moves the immortal along its type's list of stages, where nextIndex is both the number of stages
 * taken and the index of the next one. JudgeUpStage opens the offer at the due age, StandingOffer
 * draws its talent once, RefreshOffer replaces it, and AddTalentToUserDataManager takes it and
 * moves on. The gains and the refresh state live in ImmortalModel, the position and the standing
 * offer here; MakeData and UseData carry both through a snapshot.
 */
#include "game/companions/immortal/immortal_system.h"

#include "config/config_manager.h"
#include "framework/extension/string_extension.h"
#include "game/companions/companion_events.h"
#include "game/companions/immortal/immortal_offer.h"
#include "game/liferun/story/plot_manager.h"
#include "game/state/life/stored_tables.h"
#include "game/state/life/user_data_manager.h"
#include "game/state/luck/rule_streams.h"
#include "ui/components/color_string.h"
#include "ui/core/views.h"

namespace Game {
namespace {

// The state as a snapshot holds it. ADWatchTimes and isRefreshAD carry the model's isWatchAD and
// isRefreTalent.
struct ImmortalShare {
  int ImmortalType = 0;
  std::vector<int> Gains;
  int NextIndex = -1;
  int Years = -1;
  int ADWatchTimes = 0;
  int isRefreshAD = 1;
  int Offered = 0;  // missing from older snapshots, which draw the offer anew

  MORVATH_FIELDS(ImmortalType, Gains, NextIndex, Years, ADWatchTimes, isRefreshAD, Offered)
  static constexpr std::array kMayBeMissing = {std::string_view("Offered")};
  // Before the immortal is chosen its type is 0, and no offer stands at 0.
  static constexpr auto kRows =
      DeclareRows("NextIndex Years ADWatchTimes isRefreshAD", Names("ImmortalType", kImmortals).OrNone(0),
                  Names("Gains", kTalents), Names("Offered", kTalents).OrNone(0));
};

}  // namespace

std::string ColoredTalentEffect(int talentId) {
  const cfg::TalentDefine* talent = ConfigManager::Tables().Talent.GetOrDefault(talentId);
  if (!talent) return {};
  return StringExtension::Coloring(talent->AttrDesc, ColorString::GetColorStringByQuality(talent->Quality));
}

void ImmortalSystem::OnInit() {
  model_ = &GetModel<ImmortalModel>();
  // Index 0 is a type's first row because the rows are appended in table order. The lists point at
  // the table's own rows and copy nothing.
  for (const ImmortalCfg& row : ConfigManager::Tables().Immortals) immortalCfgs[row.ImmortalType].push_back(&row);
  GameStorageSystem::Register(this);
}

void ImmortalSystem::ConfirmImmortalType(int immortalType) {
  // The reset has to come first: it sets the type to 0 and nextIndex to -1, which would undo the
  // lines below. It leaves isRefreTalent alone, so that is set here.
  ResetImmortalData();
  model_->immortalType = immortalType;
  model_->isRefreTalent = 1;
  nextIndex = 0;
}

void ImmortalSystem::ResetImmortalData() {
  model_->immortalType = 0;
  model_->gains.clear();
  model_->isWatchAD = 0;
  nextIndex = years = -1;
  offered = 0;
}

const ImmortalCfg* ImmortalSystem::GetImmortalCfg(int immortalType, int index) const {
  const auto* stages = immortalCfgs.TryGet(immortalType);
  // Both ends are ordinary input: nextIndex is -1 without an immortal and equals the list's size
  // after the last stage, and either gives null.
  return stages && index >= 0 && index < std::ssize(*stages) ? (*stages)[index] : nullptr;
}

const ImmortalCfg* ImmortalSystem::ShownStage() const {
  const auto* stages = immortalCfgs.TryGet(model_->immortalType);
  // With 9 stages, a nextIndex of -1, 0 or 1 shows row 0, 4 shows row 3 and 9 shows row 8. A type
  // is in the map only once it has a row, so the clamp's upper bound is at least 1.
  return stages ? (*stages)[std::clamp(nextIndex, 1, static_cast<int>(stages->size())) - 1] : nullptr;
}

std::string ImmortalSystem::GetGainsString() const {
  std::string text;
  // The counter advances only where a talent was taken. With two gains, the first two stages print
  // their talents and the later ones the grey line.
  for (size_t i = 0; const ImmortalCfg* stage : immortalCfgs.GetOr(model_->immortalType)) {
    text += i < model_->gains.size() ? fmt::format("{}：{}\n", stage->Stage, ColoredTalentEffect(model_->gains[i++]))
                                     : StringExtension::Coloring(stage->Stage + "：随机天赋\n", ColorString::grayColor);
  }
  return text;
}

void ImmortalSystem::JudgeUpStage() {
  const ImmortalCfg* stage = NextStage();
  if (!stage || CurrentLife().HasEnded()) return;
  const int age = CurrentLife().LifeCurr();
  const int* dueAge = PlotManager::Instance().PetUpDict.TryGet(stage->ID);
  // The last test allows one stage a year: once a talent is taken at this age, another call in the
  // same year opens nothing, even if the next stage were due as well.
  if (!dueAge || *dueAge != age || years == age) return;
  OpenView<ImmortalSelectTalentView>(ImmortalSelectTalentViewParam{.talentID = StandingOffer(), .immortalCfg = stage});
}

int ImmortalSystem::StandingOffer() {
  // Drawing only at 0 means that opening the screen again shows the same talent and takes nothing
  // more from the random stream.
  if (offered == 0) offered = UpStageGetTalentID();
  return offered;
}

int ImmortalSystem::RefreshOffer(int curTalentId) {
  offered = AdvenceUpStageGetTalentID(curTalentId);
  return offered;
}

int ImmortalSystem::UpStageGetTalentID() const {
  return Draw(GetCurCanAddTal(false));
}

int ImmortalSystem::AdvenceUpStageGetTalentID(int curTalentId) const {
  std::vector<int> candidates = GetCurCanAddTal(true);
  // The talent on show is left out so that the refresh brings another. If no other of quality S
  // remains, Draw falls back on the stage's first talent, which may be the same one again.
  if (const auto offered = std::ranges::find(candidates, curTalentId); offered != candidates.end())
    candidates.erase(offered);
  return Draw(candidates);
}

std::vector<int> ImmortalSystem::GetCurCanAddTal(bool onlyQualityS) const {
  if (!NextStage()) return {};
  std::vector<int> candidates = NextStage()->AddTal;
  std::erase_if(candidates, [&](int id) {
    // A talent already taken is left out whatever its quality, so the first draw and a refresh
    // both pass over it.
    if (std::ranges::count(model_->gains, id) > 0) return true;
    return onlyQualityS && ConfigManager::Tables().Talent.Get(id).Quality != cfg::TypeQuality::S;
  });
  return candidates;
}

int ImmortalSystem::Draw(const std::vector<int>& candidates) const {
  // An empty list takes nothing from the stream. The fallback is the stage's first talent even if
  // it was taken before, so AddTal needs at least one entry; 0 means that no stage is left.
  if (!candidates.empty()) return RuleStreams::Next(Outcome::kImmortalGift).Pick(candidates);
  return NextStage() ? NextStage()->AddTal.at(0) : 0;
}

void ImmortalSystem::AddTalentToUserDataManager(int talentID) {
  CurrentLife().AddTalent(talentID);
  model_->gains.push_back(talentID);
  // The age is what JudgeUpStage compares to hold the next stage back until another year.
  years = CurrentLife().LifeCurr();
  ++nextIndex;
  offered = 0;
  CloseView<ImmortalSelectTalentView>();
  // Sent last, so that whoever handles it finds the new talent, position and age in place.
  SendEvent<ImmortalStageReachedEvent>();
}

void ImmortalSystem::MakeData(GlobalStorageSaveData& save) {
  // The values are matched by position and must follow the order in which ImmortalShare declares
  // its members.
  save.Write(ImmortalShare{model_->immortalType, model_->gains, nextIndex, years, model_->isWatchAD,
                           model_->isRefreTalent, offered});
}

void ImmortalSystem::CheckData(const GlobalStorageSaveData& save) const {
  // The result is dropped, so a check leaves the current life's state untouched.
  save.Read<ImmortalShare>();
}

void ImmortalSystem::UseData(const GlobalStorageSaveData& save) {
  auto share = save.Read<ImmortalShare>();
  model_->immortalType = share.ImmortalType;
  model_->gains = std::move(share.Gains);
  model_->isWatchAD = share.ADWatchTimes;
  model_->isRefreTalent = share.isRefreshAD;
  nextIndex = share.NextIndex;
  years = share.Years;
  offered = share.Offered;
}

}  // namespace Game
