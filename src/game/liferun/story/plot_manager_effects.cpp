// PlotManager: applying a shown plot, and the line that sums its effects up.
#include "config/config_manager.h"
#include "game/liferun/story/plot_effects.h"
#include "game/liferun/story/plot_manager.h"
#include "game/state/luck/rule_streams.h"
#include "game/state/static_helper.h"

namespace Game {
namespace {

std::string Signed(std::string_view label, int amount) {
  return fmt::format("{}{}{}", label, amount > 0 ? "+" : "", amount);
}

void Join(std::string& summary, std::string_view piece) {
  if (!summary.empty() && !piece.empty()) summary += ", ";
  summary += piece;
}

void SetSecondLine(const PlotDefine& plot, std::string line) {
  plot.Content.resize(2);
  plot.Content[1] = std::move(line);
}

}  // namespace

void PlotManager::DoPlotEffect(const PlotDefine* plot) {
  if (!plot) return;
  // A continued life already holds what the plot it was left at has given.
  if (auto restored = std::exchange(restored_, {}); restored && restored->id == plot->ID) {
    if (!restored->secondLine.empty()) SetSecondLine(*plot, std::move(restored->secondLine));
    // A snapshot older than the list of years holds only this one.
    if (shownYears_.empty() || shownYears_.back().id != plot->ID) RememberShown(*plot);
  } else {
    AddListPlotAppear(plot->ID);
    summary_.clear();
    fixedSummary_.clear();
    DoEffect(plot->Effects);
    DoPlotEffectText(*plot);
    RememberShown(*plot);
  }
  shownParaStr_ = ParaStr;
}

void PlotManager::RememberShown(const PlotDefine& plot) {
  shownYears_.push_back({.id = plot.ID,
                         .param = ParaStr,
                         .secondLine = plot.Content.size() > 1 ? plot.Content[1] : "",
                         .isInFuben = IsInFuBen()});
  if (shownYears_.size() > kYearsKept) shownYears_.erase(shownYears_.begin());
}

std::span<const PlotManager::ShownYear> PlotManager::EarlierYears() const {
  const std::span<const ShownYear> years(shownYears_);
  return years.empty() ? years : years.first(years.size() - 1);
}

const PlotDefine* PlotManager::RowOf(const ShownYear& year) const {
  return (year.isInFuben ? fubenPlots_ : story_)->GetOrDefault(year.id);
}

void PlotManager::DoEffect(std::span<const int> effectIds) {
  // The effects of one plot are one outcome of the story.
  RandomGenerator luck = RuleStreams::Next(Outcome::kStory);
  for (const int id : effectIds) {
    if (const auto* effect = ConfigManager::Tables().PlotEffect.GetOrDefault(id)) ApplyPlotEffect(*effect, luck);
  }
  effectsDrew_ = effectsDrew_ || luck.Draws() != 0;
}

// The effects write their own pieces as they apply, so a piece tells what the life got, not what the row says.
void PlotManager::DoPlotEffectText(const PlotDefine& plot) {
  if (summary_.empty()) summary_ = std::move(fixedSummary_);
  fixedSummary_.clear();
  if (!summary_.empty()) SetSecondLine(plot, fmt::format("（{}）", std::exchange(summary_, {})));
}

void PlotManager::PlotEffectAddStr(std::string_view piece) {
  Join(summary_, piece);
}

void PlotManager::PlotEffectAddFixedStr(std::string_view piece) {
  Join(fixedSummary_, piece);
}

std::string PlotManager::PlotEffectStoneToStr(int amount) {
  return Signed("灵石", amount);
}

std::string PlotManager::PlotEffectAttrToStr(std::span<const cfg::Role::AddAttr> changes) {
  std::string text;
  for (const auto& [type, value] : changes) {
    if (!text.empty()) text += ", ";
    text += Signed(StaticHelper::GetAttrNameByType(type), value);
  }
  return text;
}

}  // namespace Game
