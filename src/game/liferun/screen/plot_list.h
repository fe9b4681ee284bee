// The latest plots of the life, newest on top. However long the life, the same few entries go round.
#pragma once

#include <deque>

#include "config/core/plot.h"
#include "game/liferun/story/plot_manager.h"
#include "game/namespace.h"
#include "ui/screen.h"

namespace Game {

class ItemMainPlot : public Component {
 public:
  // `param` stands for "{0}" in the text. A null plot is a plot error. The second line is the row's own unless given.
  void ShowUI(const cfg::Plot::PlotDefine* plot, const std::string& param, const std::string* secondLine = nullptr);

  Handle<Text> textAge, textChapter, textContent, textAttr, textAuthor;
  Handle<CanvasGroup> group;
  MORVATH_COMPONENT(Component, textAge, textChapter, textContent, textAttr, textAuthor, group)

 private:
  void ShowYears(const std::string& years);
};

class PlotList : public Component {
 public:
  static constexpr size_t kMostEntries = PlotManager::kYearsKept;

  void Add(const cfg::Plot::PlotDefine* plot, const std::string& param, const std::string* secondLine = nullptr);
  // False while the list is still moving to its latest entry.
  bool IsSettled() const { return !settling_.IsRunning(); }

  Handle<ScrollView> scrollPlot;
  Handle<SceneObject> itemPlotTemplate;
  MORVATH_COMPONENT(Component, scrollPlot, itemPlotTemplate)

 private:
  Handle<ItemMainPlot> TakeEntry();

  std::deque<Handle<ItemMainPlot>> entries_;  // newest first
  Timer settling_;
};

}  // namespace Game
