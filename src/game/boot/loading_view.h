// The first screen: how far the start has come, or why it failed.
#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "game/namespace.h"
#include "ui/core/view.h"

namespace Game {

struct LoadingViewController : UIController {
  Handle<SceneObject> progressGroup, failureGroup;
  Handle<Slider> progressBar;
  Handle<Text> progressText, failureText;
  Handle<Button> quitButton;
  MORVATH_COMPONENT(UIController, progressGroup, failureGroup, progressBar, progressText, failureText, quitButton)
};

class LoadingView : public View<LoadingViewController> {
 public:
  void SetProgress(float progress);
  void ShowFailure(std::string_view reason);

 private:
  void OnCreate() override;
  void OnShow() override { SetProgress(0); }
};

}  // namespace Game
