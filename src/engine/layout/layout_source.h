// What a component tells the layout pass about the room that its object wants.
#pragma once

namespace Engine {

class SceneObject;

enum class Axis { Horizontal, Vertical };

// Sizes along one axis. A negative value means "no opinion".
struct LayoutSizes {
  float min = -1;
  float preferred = -1;
  float flexible = -1;  // This object's weight when spare room is shared out.
};

// A second base class for components that have a natural size, such as texts, images and layout groups.
class LayoutSource {
 public:
  // Widths are settled before any height is asked for, so a height may depend on the rectangle's width.
  virtual LayoutSizes Measure(Axis axis) = 0;

  // Where the components of one object disagree the highest priority wins, and then the largest size.
  virtual int LayoutPriority() const { return 0; }

 protected:
  ~LayoutSource() = default;
};

// Has the layout around `object` redone before the next draw. Call it when Measure would answer differently.
void MarkLayoutDirty(SceneObject& object);

}  // namespace Engine
