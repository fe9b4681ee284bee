// Where a scene object lies in its parent, and how large it is. Every getter is consistent at once after any setter.
//
// The anchors are fractions of the parent's rectangle. The size is the anchors' span plus the size delta, and the pivot
// (a fraction of the own rectangle, and the origin of the own space) lies at the anchored position from the anchors.
#pragma once

#include <array>

#include "engine/core/geometry.h"

namespace Engine {

class SceneObject;

enum class Side { Left, Right, Top, Bottom };

class RectTransform {
 public:
  // Everything that is authored; the rest is derived.
  struct Placement {
    Vec2 anchorMin{0.5F, 0.5F};
    Vec2 anchorMax{0.5F, 0.5F};
    Vec2 pivot{0.5F, 0.5F};
    Vec2 anchoredPosition;
    Vec2 sizeDelta;
    Vec2 scale{1, 1};
    float rotation = 0;

    bool operator==(const Placement&) const = default;
  };

  explicit RectTransform(SceneObject& object) : object_(object) {}
  RectTransform(const RectTransform&) = delete;
  RectTransform& operator=(const RectTransform&) = delete;

  const Placement& GetPlacement() const { return placement_; }
  void SetPlacement(const Placement& placement);

  Vec2 AnchorMin() const { return placement_.anchorMin; }
  Vec2 AnchorMax() const { return placement_.anchorMax; }
  Vec2 Pivot() const { return placement_.pivot; }
  Vec2 AnchoredPosition() const { return placement_.anchoredPosition; }
  Vec2 SizeDelta() const { return placement_.sizeDelta; }
  Vec2 Scale() const { return placement_.scale; }
  float Rotation() const { return placement_.rotation; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot) { Set(&Placement::pivot, pivot); }
  void SetAnchoredPosition(Vec2 position) { Set(&Placement::anchoredPosition, position); }
  void SetSizeDelta(Vec2 delta) { Set(&Placement::sizeDelta, delta); }
  void SetScale(Vec2 scale) { Set(&Placement::scale, scale); }
  void SetScale(float scale) { SetScale({scale, scale}); }
  void SetRotation(float degrees) { Set(&Placement::rotation, degrees); }

  // The lower left and upper right corners, measured from their anchors.
  Vec2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
  Vec2 OffsetMax() const { return OffsetMin() + SizeDelta(); }
  void SetOffsets(Vec2 min, Vec2 max);

  // Anchors to the whole parent, `inset` inside its sides.
  void Fill(Edges inset = {});
  void SetInsetAndSize(Side side, float inset, float size);

  Vec2 Size() const { return size_; }
  Rect LocalRect() const { return {-size_ * Pivot(), size_ - size_ * Pivot()}; }
  // These keep the anchors.
  void SetSize(Vec2 size) { SetSizeDelta(SizeDelta() + size - size_); }
  void SetWidth(float width) { SetSize({width, size_.y}); }
  void SetHeight(float height) { SetSize({size_.x, height}); }

  // The pivot in the parent's space.
  Vec2 LocalPosition() const { return AnchorPoint() + AnchoredPosition(); }
  void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }

  const Affine& LocalToWorld() const;
  Affine WorldToLocal() const { return LocalToWorld().Inverse(); }
  Vec2 WorldPosition() const { return LocalToWorld().origin; }
  void SetWorldPosition(Vec2 position);
  Vec2 WorldScale() const;
  float WorldRotation() const;
  // Lower left, upper left, upper right, lower right.
  std::array<Vec2, 4> WorldCorners() const;
  Rect WorldBounds() const { return LocalToWorld().Bounds(LocalRect()); }

 private:
  friend class SceneObject;

  template <class T>
  void Set(T Placement::* field, T value) {
    Placement next = placement_;
    next.*field = value;
    SetPlacement(next);
  }

  const RectTransform* Parent() const;
  Vec2 AnchorPoint() const;
  void Refresh();
  void InvalidateWorld();
  void ResizeToParent();

  SceneObject& object_;
  Placement placement_;
  Vec2 size_;
  mutable Affine world_;
  mutable bool worldIsStale_ = true;
};

}  // namespace Engine
