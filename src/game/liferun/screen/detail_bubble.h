// A note that explains the widget just tapped. It hangs below that widget, and any tap puts it away.
#pragma once

#include "game/namespace.h"
#include "ui/screen.h"

namespace Game {

class DetailBubble : public Component {
 public:
  void Show(const Component& below, std::string_view title, std::string_view text);
  void Hide() { SetActive(false); }

  Handle<Button> btnMask;
  Handle<SceneObject> box;
  Handle<Text> txtTitle, txtContent;
  MORVATH_COMPONENT(Component, btnMask, box, txtTitle, txtContent)

 private:
  void OnCreated() override { btnMask->onClick.Set({this, &DetailBubble::Hide}); }
};

}  // namespace Game
