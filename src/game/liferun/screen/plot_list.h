// The latest plots of the life, newest on top. However long the life, the same few entries go round.
#pragma once

#include <deque>

#include "config/core/plot.h"
#include "game/namespace.h"
#include "ui/screen.h"

namespace Game {

class ItemMainPlot : public Component {
 public:
  // `param` stands for "{0}" in the text. A null plot is a plot error.
  void ShowUI(const cfg::Plot::PlotDefine* plot, const std::string& param);

  Handle<Text> textAge, textChapter, textContent, textAttr, textAuthor;
  Handle<CanvasGroup> group;
  MORVATH_COMPONENT(Component, textAge, textChapter, textContent, textAttr, textAuthor, group)

 private:
  void ShowYears(const std::string& years);
};

class PlotList : public Component {
 public:
  static constexpr size_t kMostEntries = 10;

  void Add(const cfg::Plot::PlotDefine* plot, const std::string& param);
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
