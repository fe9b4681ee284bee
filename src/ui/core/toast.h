// Short texts that rise over the screen and fade. They never take a tap.
#pragma once

#include <optional>
#include <string>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/core/object.h"
#include "framework/namespace.h"
#include "ui/core/ui_layer.h"

namespace Engine {
class Sprite;
}

namespace Tavix {

struct UIToastParam {
  std::string assetName = "UIToast";
  std::string content;
  std::optional<Vec2> screenPoint;  // where it starts; the centre of the screen by default
  Color color = Color::White();
  // Durations are real seconds, and offsets are heights above the start.
  float fadeinDuration = 0.5F;
  float fadeinOffset = 90;
  float fadeoutDuration = 0.5F;
  float fadeoutOffset = 180;
  float stay = 1;
  bool bgShow = true;
  Handle<Sprite> bgSprite;
  Color bgColor = Color::FromBytes({0, 0, 0, 200});
  UILayer sortingLayer = UILayer::UITips;
  int sortingOrder = 0;
};

// Sent on the global bus inside ShowToast.
struct ToastShownEvent {
  std::string content;
};

class ToastPlayer;

void ShowToast(UIToastParam param);
void ShowToast(std::string content);
// By a player of the caller's own, in place of the one over every view.
void ShowToast(UIToastParam param, ToastPlayer& player);

}  // namespace Tavix
