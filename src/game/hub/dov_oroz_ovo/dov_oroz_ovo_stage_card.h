// One stage on the chapter mode's screen. It unfolds to show a row for each of its difficulties.
#pragma once

#include "config/core/story_mode.h"
#include "game/namespace.h"
#include "ui/screen.h"

namespace Game {

class DovOrozOvoLevelRow : public Component {
 public:
  void Show(int difficulty);

  Handle<Text> NameText, DailyRecord, BestRecord, Cost;
  Handle<Button> EntryButton;
  MORVATH_COMPONENT(Component, NameText, DailyRecord, BestRecord, Cost, EntryButton)
};

class DovOrozOvoStageCard : public Component {
 public:
  // Folded.
  void Show(const cfg::Plot::DovOrozOvoStageCfg* stage);
  void RefreshRecords();
  Routine Toggle();

  float foldedHeight = 0;
  Handle<Text> StageTitleText, ExpandText;
  Handle<Image> TitleImage;
  Handle<RecyclingList> ItemGroup;
  Handle<CellGroup> LevelGroup;
  Handle<Button> ExpandButton;
  MORVATH_COMPONENT(Component, foldedHeight, StageTitleText, ExpandText, TitleImage, ItemGroup, LevelGroup,
                    ExpandButton)

 private:
  void SetUnfolded(bool isUnfolded);

  const cfg::Plot::DovOrozOvoStageCfg* stage_ = nullptr;
  bool isUnfolded_ = false;
};

}  // namespace Game
