/*
 * Shows each new plot as the top row of a scrolling list and reuses the oldest row once the list
 * is full. Add dims the former top row, takes an entry, fills it through ShowUI and fades it in
 * while the list glides. The settling timer runs as long as that glide, and it is what IsSettled
 * reads.
 */
#include "game/liferun/screen/plot_list.h"

#include "engine/format/pattern.h"
#include "engine/format/text.h"
#include "game/liferun/story/plot_manager.h"

namespace Game {
namespace {

constexpr float kScrollSeconds = 0.3F;
constexpr float kPastAlpha = 0.55F;

void ShowUnlessEmpty(Handle<Text> label, const std::string& text) {
  label->SetText(text);
  label->SetActive(!text.empty());
}

}  // namespace

void ItemMainPlot::ShowUI(const PlotDefine* plot, const std::string& param, const std::string* secondLine) {
  PlotFilterLog& filterLog = PlotManager::Instance().filterLog;
  if (plot) {
    ShowYears(plot->Years);
    textContent->SetText(plot->Content.empty() ? "" : FormatPattern(plot->Content.front(), param));
  } else {
    ShowYears("异常");
    textContent->SetText(filterLog.isOpenPlotDebug ? filterLog.GetPlotFilterInfo() : "没有找到相应的剧情");
  }
  // A null pointer falls back to the row's own second line, but a pointer to an empty string hides
  // the label.
  if (secondLine) {
    ShowUnlessEmpty(textAttr, *secondLine);
  } else {
    ShowUnlessEmpty(textAttr, plot && plot->Content.size() > 1 ? plot->Content[1] : "");
  }
  ShowUnlessEmpty(textAuthor, plot && !plot->Author.empty() ? "作者:" + plot->Author : "");
  // Cleared only after the error branch above could read it, so the next plot error reports what
  // was logged since this call.
  filterLog.ClearPlotFilterInfo();
}

// A story told in chapters puts the chapter's title below its number.
void ItemMainPlot::ShowYears(const std::string& years) {
  const std::vector<std::string> parts = Split(years, "：");
  // Outside PlotType4, or with no full-width colon, the years stay whole. In a chaptered story
  // "A：B" becomes "A：" with "B" below it.
  const bool isChapter = PlotManager::Instance().PlotType == PLOTTYPE::PlotType4 && parts.size() > 1;
  textAge->SetText(isChapter ? parts[0] + "：" : years);
  ShowUnlessEmpty(textChapter, isChapter ? parts[1] : "");
}

void PlotList::Add(const PlotDefine* plot, const std::string& param, const std::string* secondLine) {
  if (!entries_.empty()) {
    Tweens::Kill(entries_.front());
    // Only the former top needs dimming, as the older entries were dimmed when they lost that
    // place.
    entries_.front()->group->SetAlpha(kPastAlpha);
  }
  const Handle<ItemMainPlot> entry = TakeEntry();
  entries_.push_front(entry);
  // A reused entry still stands last among its siblings. Moving it first keeps the order on screen
  // equal to the order in entries_.
  entry->GetObject().SetAsFirstSibling();
  entry->ShowUI(plot, param, secondLine);
  entry->group->SetAlpha(0);
  Tweens::Fade(entry->group, 1, kScrollSeconds);

  scrollPlot->GlideTo(Axis::Vertical, [] { return 0.0F; }, kScrollSeconds);
  // The wait starts afresh with each plot: with a second plot 0.1 s after the first, the list
  // settles 0.3 s after the second.
  settling_.Cancel();
  settling_ = StartTimer(kScrollSeconds, {});
}

Handle<ItemMainPlot> PlotList::TakeEntry() {
  if (entries_.size() < kMostEntries) {
    const Handle<SceneObject> entry = itemPlotTemplate->Clone(scrollPlot->Content());
    entry->SetActive(true);
    return entry->GetComponent<ItemMainPlot>();
  }
  // Taken off the back here and pushed to the front by Add, so the count stays at kMostEntries.
  const Handle<ItemMainPlot> oldest = entries_.back();
  entries_.pop_back();
  return oldest;
}

}  // namespace Game
