// A fixture that builds widgets from template text on a canvas, and touches them as a player would.
#pragma once

#include "engine/canvas/canvas.h"
#include "engine/harness/harness.h"
#include "engine/templates/template.h"
#include "support/asset_test.h"

namespace Engine {

class ControlsTest : public AssetTest {
 protected:
  static constexpr Vec2 kScreenCenter{540, 1080};

  ControlsTest() { canvas->AddComponent<Canvas>(); }

  // Steps one frame, so that what it answers is started and laid out.
  Handle<SceneObject> Build(std::string_view yaml) {
    top = Template::Parse(yaml, "Test")->Instantiate(canvas);
    Step();
    return top;
  }

  template <class T>
  Handle<T> At(std::string_view path = {}) const {
    return top->Find(path)->GetComponent<T>();
  }

  Handle<SceneObject> canvas = SceneObject::Create("Canvas");
  Handle<SceneObject> top;
  Harness player;
};

// Left, top, width and height of `object`, measured from the upper left corner of `frame`, in whole units.
inline std::array<int, 4> BoxIn(Handle<SceneObject> frame, Handle<SceneObject> object) {
  const Rect outer = frame->Transform().WorldBounds();
  const Rect inner = object->Transform().WorldBounds();
  const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
  return {whole(inner.min.x - outer.min.x), whole(outer.max.y - inner.max.y), whole(inner.Width()),
          whole(inner.Height())};
}

}  // namespace Engine
