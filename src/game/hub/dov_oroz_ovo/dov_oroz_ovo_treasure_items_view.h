// Shows what some difficulties of the chapter mode pay, in a block for each.
#pragma once

#include "game/namespace.h"
#include "ui/screen.h"

namespace Game {

// The rewards of a clear, or those of the daily treasure.
enum class PreviewType { Stage, Treasure };

Task<> ShowRewardPreview(std::vector<int> difficulties, PreviewType type);

struct DovOrozOvoTrasureItemsViewParam : UIViewParam {
  std::vector<int> DifficultyList;
  PreviewType Type = PreviewType::Stage;
};

class DovOrozOvoTreasurePreviewContent : public Component {
 public:
  void Show(int difficulty, PreviewType type);

  Handle<Text> TitleText;
  Handle<RecyclingList> ItemGroup;
  Handle<SceneObject> ScrollFrame;  // marks a row that is too long to be seen whole
  MORVATH_COMPONENT(Component, TitleText, ItemGroup, ScrollFrame)
};

struct DovOrozOvoTreasureItemsViewController : UIController {
  Handle<CellGroup> Blocks;
  MORVATH_COMPONENT(UIController, Blocks)
};

class DovOrozOvoTreasureItemsView
    : public View<DovOrozOvoTreasureItemsViewController, DovOrozOvoTrasureItemsViewParam> {
  void OnShow() override;
};

}  // namespace Game
