// Anchors its rectangle to the part of the screen that notches and system bars leave free.
#pragma once

#include <optional>

#include "engine/canvas/screen.h"
#include "engine/scene/component.h"
#include "framework/namespace.h"

namespace Tavix {

class SafeAreaAdapter : public Component {
 public:
  enum class EdgeEvaluationMode { On, Off };  // an edge that is Off reaches to the screen's border

  struct PerEdgeEvaluationModes {
    EdgeEvaluationMode left{}, bottom{}, top{}, right{};
    MORVATH_FIELDS(left, bottom, top, right)
  };

  // In screen pixels, shared by all adapters.
  static Rect SafeArea();
  void SetSafeArea(Rect area);

  void Refresh(bool force);
  void ApplySafeArea(Rect area);

  PerEdgeEvaluationModes paddings;
  bool autoPadding = false;  // ignore the edge that the device's bottom is at
  MORVATH_COMPONENT(Component, paddings, autoPadding)

 private:
  struct Conditions {
    Rect safeArea;
    Vec2 screenSize;
    ScreenOrientation orientation;
    bool autoPadding;
    bool operator==(const Conditions&) const = default;
  };

  void OnCreated() override { SetSafeArea(Screen::SafeArea()); }
  void OnLateUpdate() override { Refresh(false); }

  std::optional<Conditions> applied_;
};

MORVATH_ENUM(SafeAreaAdapter::EdgeEvaluationMode, On, Off)

}  // namespace Tavix
