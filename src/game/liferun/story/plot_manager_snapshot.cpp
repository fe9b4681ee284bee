// PlotManager: its share of the stored life. Init rebuilds the rest.
#include "game/hub/dov_oroz_ovo/dov_oroz_ovo_model.h"
#include "game/liferun/story/plot_manager.h"
#include "game/liferun/story/plot_tables.h"
#include "game/state/life/stored_tables.h"

namespace Game {
namespace {

struct ShownYearShare {
  int ID = 0;
  std::string Param;
  std::string Line;
  bool InFuben = false;

  MORVATH_FIELDS(ID, Param, Line, InFuben)
  static constexpr auto kRows = DeclareRows("Param Line InFuben", Names("ID", kPlots));
};

struct StoryShare {
  int ContentIndex = 0;
  std::vector<int> ListPlotAppear;
  OrderedMap<std::string, int> PlotCountFilterDict;
  int PlotDefineID = 0;       // 0 before the first plot
  std::string PlotDefineStr;  // its second line
  cfg::FubenType CurFubenType{};
  int CurFubenID = 0;
  std::vector<int> HasPassFuBen;
  std::string ParaStr;
  PLOTTYPE PlotType{};
  int SelectBigPlotID = 0;
  int SelectBigPlotDiff = 0;
  int DovOrozOvoDifficulty = 0;
  int OffersPlotID = 0;  // missing from older snapshots, which draw the offers anew
  std::vector<int> Offers;
  bool ChoiceAsked = false;  // missing from older snapshots, whose continued life waits for a tap to ask again
  // Missing from older snapshots too: their continued life shows the plot it was left at alone, and may announce a
  // tribulation again.
  std::vector<ShownYearShare> ShownYears;
  std::vector<int> AnnouncedTribulations;

  MORVATH_FIELDS(ContentIndex, ListPlotAppear, PlotCountFilterDict, PlotDefineID, PlotDefineStr, CurFubenType,
                 CurFubenID, HasPassFuBen, ParaStr, PlotType, SelectBigPlotID, SelectBigPlotDiff, DovOrozOvoDifficulty,
                 OffersPlotID, Offers, ChoiceAsked, ShownYears, AnnouncedTribulations)
  static constexpr std::array kMayBeMissing = {std::string_view("OffersPlotID"), std::string_view("Offers"),
                                               std::string_view("ChoiceAsked"), std::string_view("ShownYears"),
                                               std::string_view("AnnouncedTribulations")};
  // The mode and its difficulties pick the story, and are checked with it. The offers are items or the positions of
  // branches, by what their plot does, and each of their readers passes over one it cannot use.
  static constexpr auto kRows = DeclareRows(
      "ContentIndex PlotCountFilterDict PlotDefineStr CurFubenType ParaStr PlotType SelectBigPlotID SelectBigPlotDiff "
      "DovOrozOvoDifficulty Offers ChoiceAsked ShownYears",
      Names("ListPlotAppear", kPlots), Names("PlotDefineID", kPlots).OrNone(0),
      Names("CurFubenID", kDungeons).OrNone(0), Names("HasPassFuBen", kDungeons),
      Names("OffersPlotID", kPlots).OrNone(0), Names("AnnouncedTribulations", kPeriods));
};

}  // namespace

void PlotManager::MakeData(GlobalStorageSaveData& save) {
  RestoredPlot shown = restored_.value_or(RestoredPlot());
  if (current_ && !restored_) shown = {current_->ID, current_->Content.size() > 1 ? current_->Content[1] : ""};
  std::vector<ShownYearShare> years;
  for (const ShownYear& year : shownYears_) years.push_back({year.id, year.param, year.secondLine, year.isInFuben});
  const auto& tribulations = static_cast<const DJFuBenCtrl&>(*fuBens_.at(cfg::FubenType::DJ));
  save.Write(
      StoryShare{.ContentIndex = contentIndex_,
                 .ListPlotAppear = listPlotAppear_,
                 .PlotCountFilterDict = counters_,
                 .PlotDefineID = shown.id,
                 .PlotDefineStr = shown.secondLine,
                 .CurFubenType = curFuType_,
                 .CurFubenID = curFunbenID_,
                 .HasPassFuBen = hasPassFubens_,
                 // The bag and the shop save after the screen has emptied it.
                 .ParaStr = ParaStr.empty() ? shownParaStr_ : ParaStr,
                 .PlotType = PlotType,
                 .SelectBigPlotID = SelectBigPlotID,
                 .SelectBigPlotDiff = SelectBigPlotDiff,
                 .DovOrozOvoDifficulty = PlotType == PLOTTYPE::PlotType4 ? GetModel<DovOrozOvoModel>().Difficulty : 0,
                 .OffersPlotID = offersPlotId_,
                 .Offers = offers_,
                 .ChoiceAsked = isChoiceAsked_,
                 .ShownYears = std::move(years),
                 .AnnouncedTribulations = tribulations.Announced()});
}

// A life begun under another pack may name a mode, a difficulty or a plot that these tables lack, and would go on in a
// story with no plots, or from a plot that is not there.
void PlotManager::CheckData(const GlobalStorageSaveData& save) const {
  const auto share = save.Read<StoryShare>();
  const PLOTTYPE plotType = share.PlotType == PLOTTYPE{} ? PLOTTYPE::PlotType1 : share.PlotType;
  if (plotType < PLOTTYPE::PlotType1 || plotType > PLOTTYPE::PlotType4) {
    throw LifeMisfitError(fmt::format("the stored life's mode {} is unknown", static_cast<int>(plotType)),
                          "没有这种玩法");
  }
  const StoryChoice choice = ChoiceOf(plotType, save.Get<GameDifficult>("gameDifficult", kNamesNoRow),
                                      share.SelectBigPlotID, share.SelectBigPlotDiff, share.DovOrozOvoDifficulty);
  StoryTables tables{};
  try {
    tables = TablesOf(choice);
  } catch (const std::out_of_range& error) {
    throw LifeMisfitError(error.what(), "没有这一难度");
  }
  if (tables.story->DataList.empty()) {
    throw LifeMisfitError(fmt::format("the tables have no plots of the stored life's difficulty {} in mode {}",
                                      choice.difficulty, static_cast<int>(plotType)),
                          "没有这一难度的剧情");
  }
  if (share.CurFubenType != cfg::FubenType::NU) {
    if (!fuBens_.contains(share.CurFubenType)) {
      throw JsonError(
          fmt::format("the stored life is in a dungeon of the unknown type {}", static_cast<int>(share.CurFubenType)));
    }
    if (!tables.fubenDefines->Contains(share.CurFubenID)) {
      throw LifeMisfitError(fmt::format("the stored life is in dungeon {}, which its story lacks", share.CurFubenID),
                            fmt::format("没有副本 {}", share.CurFubenID));
    }
  }
  const cfg::PlotTable& plots = share.CurFubenType == cfg::FubenType::NU ? *tables.story : *tables.fubenPlots;
  if (share.PlotDefineID > 0 && !plots.GetOrDefault(share.PlotDefineID)) {
    throw LifeMisfitError(fmt::format("the stored life stands at plot {}, which the tables lack", share.PlotDefineID),
                          fmt::format("没有剧情 {}", share.PlotDefineID));
  }
}

void PlotManager::UseData(const GlobalStorageSaveData& save) {
  const auto share = save.Read<StoryShare>();
  ResetValue();
  isContinued_ = true;
  SetContentIndex(share.ContentIndex);
  for (const int id : share.ListPlotAppear) AddListPlotAppear(id);
  counters_ = share.PlotCountFilterDict;
  if (share.PlotDefineID > 0) restored_ = {share.PlotDefineID, share.PlotDefineStr};
  curFuType_ = share.CurFubenType;
  curFunbenID_ = share.CurFubenID;
  hasPassFubens_ = share.HasPassFuBen;
  ParaStr = share.ParaStr;
  PlotType = share.PlotType == PLOTTYPE{} ? PLOTTYPE::PlotType1 : share.PlotType;
  SelectBigPlotID = share.SelectBigPlotID;
  SelectBigPlotDiff = share.SelectBigPlotDiff;
  if (PlotType == PLOTTYPE::PlotType4) GetModel<DovOrozOvoModel>().Difficulty = share.DovOrozOvoDifficulty;
  offersPlotId_ = share.OffersPlotID;
  offers_ = share.Offers;
  isChoiceAsked_ = share.ChoiceAsked;
  for (const ShownYearShare& year : share.ShownYears) {
    shownYears_.push_back({.id = year.ID, .param = year.Param, .secondLine = year.Line, .isInFuben = year.InFuben});
  }
  static_cast<DJFuBenCtrl&>(*fuBens_.at(cfg::FubenType::DJ)).SetAnnounced(share.AnnouncedTribulations);
}

}  // namespace Game
