// A fixture for widgets: a root canvas to put templates on, and a harness to touch them and look at them.
#pragma once

#include "engine/canvas/canvas.h"
#include "engine/harness/harness.h"
#include "engine/templates/engine_components.h"
#include "engine/templates/template.h"
#include "support/engine_test.h"

namespace Engine {

class CanvasTest : public EngineTest {
 protected:
  CanvasTest() { RegisterEngineComponents(); }

  // Puts a template on the canvas, in front of those already there.
  Handle<SceneObject> Show(std::string_view yaml) {
    const Handle<SceneObject> shown = Template::Parse(yaml, "Shown")->Instantiate(&canvas->GetObject());
    Step();
    return shown;
  }

  // The component of the active object that a harness path names.
  template <class T>
  static Handle<T> Get(const char* path) {
    return ScreenQuery().Find(path)->GetComponent<T>();
  }

  // The colour drawn at a point of the canvas, whose origin is the middle of the screen.
  Color32 PixelAt(Vec2 point) {
    const Bitmap picture = harness.Capture();
    const Vec2 fraction = (kMiddle + point) * Vec2{1 / Screen::kWidth, 1 / Screen::kHeight};
    return picture.At(static_cast<int>(fraction.x * picture.width),
                      static_cast<int>((1 - fraction.y) * picture.height));
  }

  static constexpr Vec2 kMiddle = Screen::kRect.Center();

  Handle<Canvas> canvas = SceneObject::Create("Canvas")->AddComponent<Canvas>();
  Harness harness;
};

}  // namespace Engine
