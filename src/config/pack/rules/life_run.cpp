/*
 * Checks the tables that a single life is played from: its constants, attributes, birth, ranks,
 * hurts, difficulties and final rewards. CheckLifeRun calls one function for each of these, and
 * none hands a result to the next. The most involved part decides whether each difficulty can be
 * opened at all, by working out which ones the player can reach from the others. Both settlement
 * tables go through the same function.
 */
#include <array>
#include <optional>

#include "config/pack/rules/rules.h"
#include "config/schema.h"

namespace cfg::pack {
namespace {

using Role::AttrType;

void CheckConstants(Validator& v) {
  const VerticalDefine& c = v.constants;
  constexpr int kYearsPerRefund = 10;
  constexpr int kLeastPoints = 12;
  v.Require(c.TotalAssignAttr >= kLeastPoints, c, "TotalAssignAttr", "must be at least {}", kLeastPoints);
  // This is integer division: 109 PlotYears give 10, as 100 do, so either needs a ConsumePowerNum
  // of at least 10.
  v.Require(c.PlotYears / kYearsPerRefund <= c.ConsumePowerNum, c, "PlotYears", "dying early would earn stamina");
  v.Require(c.ParamBattleDead > c.ParamBattleFail, c, "ParamBattleDead", "must be above ParamBattleFail");
  RequirePlaceholders(v, c, "BattleHurtInfoWuLi", c.BattleHurtInfoWuLi, 5);
  RequirePlaceholders(v, c, "BattleHurtInfoFaShu", c.BattleHurtInfoFaShu, 5);
  RequirePlaceholders(v, c, "BattleHurtInfoTeshu", c.BattleHurtInfoTeshu, 5);
  RequirePlaceholders(v, c, "BattleHurtInfoFinall", c.BattleHurtInfoFinall, 4);
}

void CheckAttributes(Validator& v) {
  const auto& attrs = v.tables.Attr;
  // The bound is HDP itself, so an attribute placed after HDP in the enum is not asked for until
  // this bound moves. Value 0 is left out.
  for (int value = 1; value <= static_cast<int>(AttrType::HDP); ++value) {
    v.Require(attrs.FindBy(&Role::AttrCfg::Key, AttrType{value}), attrs, "", "needs a row for {}",
              EnumText(AttrType{value}));
  }
  v.Unique(attrs, "Key", &Role::AttrCfg::Key);
  for (const auto& row : attrs) {
    v.Require(row.ActOnSystemsKey == AttrType::NU || row.ActOnSystemsStatus == 1 || row.ActOnSystemsStatus == 2, row,
              "ActOnSystemsStatus", "must be 1 or 2 when ActOnSystemsKey is set");
  }
  const VerticalDefine& c = v.constants;
  for (const auto& [field, list] : {std::pair{"GFAttrList", &c.GFAttrList},
                                    {"ZFAttrList", &c.ZFAttrList},
                                    {"FLAttrList", &c.FLAttrList},
                                    {"DYAttrList", &c.DYAttrList}}) {
    v.Require(Contains(*list, AttrType::SuperAddP), c, field, "must hold SuperAddP");
  }
  v.Require(Contains(c.DYAttrList, AttrType::ItemDiscount), c, "DYAttrList", "must hold ItemDiscount");
}

// Nothing else gives a newborn these: without them any damage kills and shops offer only the lowest quality.
void CheckBirth(Validator& v, const PeriodDefine& period) {
  for (const auto type : {AttrType::TZ, AttrType::WgtLow, AttrType::WgtLowByDY}) {
    // Each of the three types may come from either list, but with a Value above 0; an entry of 0
    // counts as not given.
    const auto gives = [&](const Role::AddAttr& attr) { return attr.Type == type && attr.Value > 0; };
    v.Require(std::ranges::any_of(period.SetAttrs, gives) || std::ranges::any_of(period.HideSetAttrs, gives), period,
              "SetAttrs", "a birth period must give {}", EnumText(type));
  }
}

void CheckCharacters(Validator& v) {
  v.NeedsRange(v.tables.Character, 1001, 1002);
  for (const auto& row : v.tables.Character) {
    if (const auto* birth = v.Names(row, "BindInitPeriod", row.BindInitPeriod, v.tables.Period)) CheckBirth(v, *birth);
  }
}

void CheckPeriods(Validator& v) {
  const auto& periods = v.tables.Period;
  v.Require(periods.FindBy(&PeriodDefine::AnimName, "2_Fanren"), periods, "", "needs a row with AnimName 2_Fanren");
  for (const auto& row : periods) {
    // The top is the highest Lvl in the whole table, not within one Type. If one Type runs from 0
    // to 2 and another stops at 1, the last row of the second fails: a higher Lvl exists, but none
    // of its own Type follows. Adding 1LL keeps the step from overflowing an int.
    const auto higher = [&](const PeriodDefine& other) { return other.Lvl > row.Lvl; };
    const auto next = [&](const PeriodDefine& other) { return other.Type == row.Type && other.Lvl == row.Lvl + 1LL; };
    v.Require(std::ranges::none_of(periods, higher) || std::ranges::any_of(periods, next), row, "Lvl",
              "its line has no next rank");
    v.Sprite(row, "IconName", "PeriodAtlas", row.IconName);
    if (!row.SoundName.empty()) v.Sound(row, "SoundName", "SFX/" + row.SoundName + ".mp3");
  }
  constexpr int kSoulSlots = 14;
  v.NeedsRange(v.tables.EquipUnLock, 1, kSoulSlots);
}

void CheckHurts(Validator& v) {
  const auto& hurts = v.tables.HurtInfo;
  for (int value = 0; value <= static_cast<int>(HurtType::Du); ++value) {
    v.Require(hurts.FindBy(&HurtCfg::Type, HurtType{value}), hurts, "", "needs a row for {}",
              EnumText(HurtType{value}));
  }
  for (const auto& row : hurts) v.Sound(row, "EffName", "SFX/" + row.EffName + ".mp3");
}

// One difficulty as its unlock rule sees it.
struct Difficulty {
  int diff_set;
  bool is_lock;  // closed whatever the player does
  // The plot that must have been shown, or 0 when none is needed.
  int need_plot;
  // Where a finding is reported; levels of one big plot share that plot's row.
  Subject row;
  // A view that owns nothing, so its text must outlive the record, as string literals do.
  std::string_view field;
};

// The story and the dungeons of each difficulty, from the first one's on.
using OwnTables = std::array<std::vector<const PlotTable*>, 3>;

// A difficulty opens once its NeedPassPlotID has been shown. A plot of a difficulty's own story or dungeons can be
// shown only once that difficulty is open; one of another mode is taken to be within reach. `own` holds the tables of
// the difficulties from `first` on.
void CheckOpening(Validator& v, Subject all, const std::vector<Difficulty>& difficulties, const OwnTables& own,
                  int first) {
  // The difficulty whose plot this is, if it is one of theirs.
  const auto ownerOf = [&](int plot) -> std::optional<int> {
    // No owner means no obstacle: a difficulty that needs no plot and one that needs a plot of
    // another mode are handled alike.
    if (plot == 0) return std::nullopt;
    for (const Difficulty& difficulty : difficulties) {
      // Turns a DiffSet into an index of `own`. For the big plot `first` is 1, so DiffSet 1 reads
      // slot 0. A DiffSet outside the array has no tables here and can own no plot.
      const int slot = difficulty.diff_set - first;
      if (slot < 0 || slot >= std::ssize(own)) continue;
      if (std::ranges::any_of(own[slot], [&](const PlotTable* table) { return table->Contains(plot); }))
        return difficulty.diff_set;
    }
    return std::nullopt;
  };
  // Runs parallel to `difficulties`, index for index. Owners do not change while difficulties
  // open, so the tables are searched just once for each.
  std::vector<std::optional<int>> owners;
  for (const Difficulty& difficulty : difficulties) owners.push_back(ownerOf(difficulty.need_plot));

  // Passes repeat until one opens nothing new. Say 1 needs a plot of 0, and 2 a plot of 1. Listed
  // as 2, 1, 0, they open in three passes and a fourth ends the loop; listed as 0, 1, 2, one pass
  // opens all. The loop must end, because the set only grows and the list is finite.
  std::set<int> open;
  for (bool grew = true; grew;) {
    grew = false;
    for (std::size_t i = 0; i < difficulties.size(); ++i) {
      const Difficulty& difficulty = difficulties[i];
      if (difficulty.is_lock || open.contains(difficulty.diff_set)) continue;
      // The insert stands before `|| grew` on purpose: the other way round, the short circuit
      // would skip it once something had opened in this pass.
      if (!owners[i] || open.contains(*owners[i])) grew = open.insert(difficulty.diff_set).second || grew;
    }
  }
  // When nothing opens, one finding for the whole table replaces one for each row. An empty list
  // passes, while a list of locked difficulties alone does not.
  if (!v.Require(!open.empty() || difficulties.empty(), all, "", "no difficulty can ever be opened")) return;
  for (std::size_t i = 0; i < difficulties.size(); ++i) {
    const Difficulty& difficulty = difficulties[i];
    if (difficulty.is_lock) continue;
    // A difficulty waiting for its own plot gets just the first of the two messages. The second is
    // for the rest that stay closed, such as two that each need a plot of the other.
    const bool isOwn = owners[i] && *owners[i] == difficulty.diff_set;
    v.Require(!isOwn, difficulty.row, difficulty.field, "opens only with a plot of its own difficulty");
    v.Require(isOwn || open.contains(difficulty.diff_set), difficulty.row, difficulty.field,
              "opens only with a plot of a difficulty that is never opened");
  }
}

void CheckOpening(Validator& v) {
  const Tables& t = v.tables;
  std::vector<Difficulty> main;
  for (const auto& row : t.Lock) main.push_back({row.DiffSet, row.IsLock, row.NeedPassPlotID, row, "NeedPassPlotID"});
  CheckOpening(v, t.Lock, main, {{{&t.Plot1_1, &t.Fuben_1}, {&t.Plot1_2, &t.Fuben_2}, {&t.Plot1_3, &t.Fuben_3}}}, 0);
  // The big plot's difficulties count from 1.
  const OwnTables bigOwn{{{&t.PlotBig1001_1, &t.PlotBigFuben1001_1},
                          {&t.PlotBig1001_2, &t.PlotBigFuben1001_2},
                          {&t.PlotBig1001_3, &t.PlotBigFuben1001_3}}};
  for (const auto& big : t.PlotBigLock) {
    std::vector<Difficulty> levels;
    // These levels have no lock of their own here, so `is_lock` is false and only the needed plot
    // can keep one closed.
    for (const auto& level : big.PlotBigDiffLockData)
      levels.push_back({level.DiffSet, false, level.NeedPassPlotID, big, "PlotBigDiffLockData"});
    CheckOpening(v, big, levels, bigOwn, 1);
  }
}

void CheckDifficulties(Validator& v) {
  for (const int diff_set : {0, 1, 2}) {
    RequireDifficulty(v, v.tables.Lock, "", diff_set);
    // Without a row at MinYear 0, a life that ends in its first years would fall below every row
    // of its difficulty.
    const auto* first = v.tables.FinishReward.FindBy(&FinishRewardDefine::Diffculty, diff_set);
    v.Require(first && first->MinYear == 0, v.tables.FinishReward, "", "difficulty {} must begin at MinYear 0",
              diff_set);
  }
  for (const auto& row : v.tables.Lock) {
    v.Sprite(row, "Icon", "CommonAtlas", row.Icon);
  }
  CheckOpening(v);
}

void CheckSettlement(Validator& v, const Table<FinishRewardDefine, int>& rewards) {
  constexpr int kRelicPiece = 8;
  // MinYear has to rise only among rows with the same PlotBigId and Diffculty, so it may start
  // again from 0 when either changes.
  v.Ascending(rewards, "MinYear", &FinishRewardDefine::MinYear,
              [](const auto& row) { return std::pair{row.PlotBigId, row.Diffculty}; });
  for (const auto& row : rewards) {
    for (const RewardRange& range : row.NumRange) {
      v.Require(range.Min >= 0 && range.Min <= range.Max, row, "NumRange", "Min must be from 0 to Max");
      // These draws are narrowed to the lead's own piece, which has only one quality whatever the table holds.
      if (range.Type == kRelicPiece) continue;
      // The weights are tested once for each range, against the items of that range's Type with
      // BagType 1, so weights that suit one range may still fail for another.
      RequireDrawable(v, row, "RewardWeights", row.RewardWeights,
                      [&](const item::ItemCfg& item) { return item.BagType == 1 && item.Type == range.Type; });
    }
  }
}

void CheckJudgement(Validator& v) {
  using enum AttrType;
  const auto& grades = v.tables.JudeAttr;
  for (const auto type : {ZH, QY, JJ, ML, FK, WK, TZ, XW}) {
    v.Require(grades.FindBy(&JudeAttrCfg::AttrType, type), grades, "", "needs a row for {}", EnumText(type));
  }
  // Holds for every row, including those for attributes outside the list above.
  for (const auto& row : grades) v.Require(row.Max > 0, row, "Max", "must be above 0");
}

}  // namespace

void CheckLifeRun(Validator& v) {
  v.Require(v.tables.Vertical.DataList.size() == 1, v.tables.Vertical, "", "must have exactly one row");
  CheckConstants(v);
  CheckAttributes(v);
  CheckCharacters(v);
  CheckPeriods(v);
  CheckHurts(v);
  CheckDifficulties(v);
  CheckSettlement(v, v.tables.FinishReward);
  CheckSettlement(v, v.tables.BigFinishReward);
  CheckJudgement(v);
}

}  // namespace cfg::pack
