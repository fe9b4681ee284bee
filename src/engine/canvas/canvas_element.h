// The base of every component that has a say in what is drawn or what a tap hits.
#pragma once

#include <cstdint>

#include "engine/canvas/screen.h"
#include "engine/scene/component.h"

namespace Engine {

class Painter;

// What an object inherits from the canvases, groups and masks on it and above it.
struct CanvasState {
  bool isOnCanvas = false;
  bool isHidden = false;
  bool blocksTaps = true;
  int sortingLayer = 0;
  int sortingOrder = 0;
  float alpha = 1;
  Affine worldToScreen;
  Rect clip = Screen::kRect;  // in screen points
};

class CanvasElement : public Component {
 public:
  // Changes the state for its object and all below. It is called on a disabled component too.
  virtual void Affect(CanvasState& /*state*/) const {}
  virtual void Paint(Painter& /*painter*/) {}
  virtual bool TakesTapAt(Vec2 /*localPoint*/) const { return false; }
  // Whether Paint draws from nothing but the element's own fields, its rectangle, its place on the screen, its alpha
  // and its clip, so that what it painted holds until one of those changes. Not so for one that follows another object.
  virtual bool PaintsFromItself() const { return true; }
  // Grows whenever the element would paint something else from the same rectangle and place.
  uint64_t PaintRevision() const { return paintRevision_; }

 protected:
  // For setters: assigns, and has the screen drawn again. Answers whether the value was another.
  template <class T>
  bool Change(T& field, const std::type_identity_t<T>& value) {
    if (field == value) return false;
    field = value;
    Repaint();
    return true;
  }

  void Repaint() {
    ++paintRevision_;
    if (IsActiveAndEnabled()) SceneObject::NoteVisibleChange();
  }

 private:
  uint64_t paintRevision_ = 0;
};

}  // namespace Engine
