/*
 * Fits a root canvas to the screen and hands its camera and sorting to what lies below. The
 * setters that bear on the fit, enabling and a change of parent lead to FitToScreen, which fits
 * the rectangle or gives back the placement held before.
 */
#include "engine/canvas/canvas.h"

#include "engine/core/global.h"
#include "engine/input/event_system.h"

namespace Engine {

Handle<Canvas> Canvas::RootOf(const SceneObject& object) {
  // Asks the parent first, so the topmost canvas wins over any nearer one.
  const Handle<Canvas> above = object.Parent() ? RootOf(*object.Parent()) : nullptr;
  return above ? above : object.GetComponent<Canvas>();
}

Handle<Camera> Canvas::CameraOf(const SceneObject& object) {
  const Handle<Canvas> root = RootOf(object);
  return root ? root->ActiveCamera() : nullptr;
}

Affine Canvas::LocalToScreen(const SceneObject& object) {
  const Handle<Camera> camera = CameraOf(object);
  return (camera ? camera->WorldToScreen() : Affine{}) * object.Transform().LocalToWorld();
}

void Canvas::SetRenderMode(RenderMode mode) {
  if (Change(renderMode_, mode)) FitToScreen();
}

void Canvas::SetCamera(Handle<Camera> camera) {
  if (Change(camera_, camera)) FitToScreen();
}

void Canvas::SetReferenceResolution(Vec2 resolution) {
  if (resolution.x > 0 && resolution.y > 0 && Change(referenceResolution_, resolution)) FitToScreen();
}

float Canvas::ScaleFactor() const {
  const Vec2 reference = RootOf(GetObject())->referenceResolution_;
  // The smaller ratio keeps the whole reference area in view: with ratios of 2 and 1.5 the factor
  // is 1.5, and the canvas becomes a third wider than its reference.
  return std::min(Screen::kWidth / reference.x, Screen::kHeight / reference.y);
}

void Canvas::SetSorting(int layer, int order) {
  SetOverrideSorting(true);
  SetSortingLayer(layer);
  SetSortingOrder(order);
}

void Canvas::Affect(CanvasState& state) const {
  state.isHidden |= !IsEnabled();
  const bool isRoot = !std::exchange(state.isOnCanvas, true);
  if (isRoot && ActiveCamera()) state.worldToScreen = camera_->WorldToScreen();
  if (isRoot || overrideSorting_) {
    state.sortingLayer = sortingLayer_;
    state.sortingOrder = sortingOrder_;
  }
}

void Canvas::OnEnabled() {
  Global<EventSystem>();
  FitToScreen();
}

Handle<Camera> Canvas::ActiveCamera() const {
  return renderMode_ == RenderMode::ScreenSpaceOverlay ? nullptr : Handle<Camera>(camera_);
}

void Canvas::FitToScreen() {
  if (RootOf(GetObject()).Get() != this || renderMode_ == RenderMode::WorldSpace) {
    if (ownPlacement_) Transform().SetPlacement(*std::exchange(ownPlacement_, std::nullopt));
    return;
  }
  // A prototype keeps its authored placement, for its copies.
  if (!GetObject().IsActiveInHierarchy()) return;
  // Saved only when none is held, as a second fit would otherwise save the fitted placement over
  // the authored one.
  if (!ownPlacement_) ownPlacement_ = Transform().GetPlacement();

  const Affine screenToWorld = ActiveCamera() ? camera_->WorldToScreen().Inverse() : Affine{};
  // From canvas units through screen points to world units: a factor of 1.5 with a camera of 100
  // points to a unit gives 0.015.
  const float scale = ScaleFactor() * screenToWorld.xAxis.x;
  Transform().SetPlacement({.sizeDelta = Screen::kSize / ScaleFactor(), .scale = {scale, scale}});
  Transform().SetWorldPosition(screenToWorld.Point(Screen::kRect.Center()));
}

}  // namespace Engine
