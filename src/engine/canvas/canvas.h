// A surface for widgets. The topmost canvas of a tree is its root and is fitted to the screen; a nested one can give
// its objects their own place in the draw order. A disabled canvas hides all below it, which stays active.
#pragma once

#include <optional>

#include "engine/canvas/camera.h"
#include "engine/canvas/canvas_element.h"

namespace Engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
MORVATH_ENUM(RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace)

class Canvas : public CanvasElement {
 public:
  // The root canvas on or above `object`; null when there is none.
  static Handle<Canvas> RootOf(const SceneObject& object);
  // The camera for conversions of `object`; null on an overlay canvas.
  static Handle<Camera> CameraOf(const SceneObject& object);
  static Affine LocalToScreen(const SceneObject& object);

  // Mode, camera and resolution count only on a root.
  RenderMode GetRenderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode mode);
  Handle<Camera> GetCamera() const { return camera_; }
  void SetCamera(Handle<Camera> camera);
  // The canvas shows all of this area, and grows in one direction to fill the screen.
  void SetReferenceResolution(Vec2 resolution);
  // Screen points to one canvas unit.
  float ScaleFactor() const;

  // Things are drawn by layer, then order, then place in the tree; taps go the other way.
  bool OverridesSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool overrides) { Change(overrideSorting_, overrides); }
  int SortingLayer() const { return sortingLayer_; }
  void SetSortingLayer(int layer) { Change(sortingLayer_, layer); }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { Change(sortingOrder_, order); }
  // Also switches the override on.
  void SetSorting(int layer, int order);

  void Affect(CanvasState& state) const override;

  MORVATH_COMPONENT(CanvasElement, renderMode_, camera_, referenceResolution_, overrideSorting_, sortingLayer_,
                    sortingOrder_)

 protected:
  void OnEnabled() override;
  void OnParentChanged() override { FitToScreen(); }

 private:
  Handle<Camera> ActiveCamera() const;
  void FitToScreen();

  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  OptionalHandle<Camera> camera_;
  Vec2 referenceResolution_ = Screen::kSize;
  bool overrideSorting_ = false;
  int sortingLayer_ = 0;
  int sortingOrder_ = 0;
  // Held while it is a root, to be restored when it is put under another canvas.
  std::optional<RectTransform::Placement> ownPlacement_;
};

}  // namespace Engine
