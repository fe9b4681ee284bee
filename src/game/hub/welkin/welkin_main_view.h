// The welkin's screen: one stage of the star map, and the node to learn next with its cost.
#pragma once

#include "game/hub/welkin/welkin_system.h"
#include "ui/screen.h"

namespace Game {

class WelkinStar;

struct WelkinMainViewController : UIController {
  Handle<Text> NameText, TitleText, DescText, UpBtnText, ADBtnText;
  Handle<SceneObject> TipsObj;
  Handle<CellGroup> TopContent, LineContent, NodeContent, ExpendContent;
  Handle<Button> PreViewBtn, UpBtn, ADBtn;
  MORVATH_COMPONENT(UIController, NameText, TitleText, DescText, UpBtnText, ADBtnText, TipsObj, TopContent, LineContent,
                    NodeContent, ExpendContent, PreViewBtn, UpBtn, ADBtn)
};

class WelkinMainView : public View<WelkinMainViewController> {
  Task<> OnPreload() override;
  void OnCreate() override;
  void OnShow() override;
  void OnClose() override;

  // Null once the welkin is complete.
  const WelkinNode* CurrentNode() const { return system_.GetWelkinNodeById(system_.GetCurId()); }
  void RefreshUI();
  void RefreshText();
  void RefreshMap();
  void RefreshCost();

  void OnClickUpBtn();
  void OnWelkinNoedRefreshEvent(const WelkinNoedRefreshEvent& event);
  Routine PlayEffect(Handle<WelkinStar> star, std::string news);

  void RefreshAdText();
  void OnClickADBtn();

  WelkinSystem& system_ = GetSystem<WelkinSystem>();
  bool isPlaying_ = false;
};

}  // namespace Game
