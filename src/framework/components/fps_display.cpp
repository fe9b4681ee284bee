/*
 * Blends each frame's time into a running value and writes that to the text on every third frame.
 * The text is made at start when none was set. If no canvas is found for it, the smoothing goes on
 * and nothing is shown.
 */
#include "framework/components/fps_display.h"

#include "engine/canvas/canvas.h"
#include "engine/core/frame_time.h"
#include "engine/format/pattern.h"

namespace Tavix {
namespace {

// The share of the way to the newest frame time. With steady 16 ms frames the value climbs from 0
// to 1.6, then 3.04, and so on.
constexpr float kSmoothing = 0.1F;
constexpr int kFramesPerRefresh = 3;
constexpr float kFontSize = 15;

// A canvas on the screen is preferred to one in the world.
Handle<Canvas> FindCanvas() {
  for (const Handle<SceneObject>& root : SceneObject::Roots()) {
    for (const Handle<Canvas>& canvas : root->GetComponentsInChildren<Canvas>()) {
      if (Canvas::RootOf(canvas->GetObject())->GetRenderMode() != RenderMode::WorldSpace) return canvas;
    }
  }
  return SceneObject::FindActiveComponent<Canvas>();
}

Handle<Text> CreateText() {
  const Handle<Canvas> canvas = FindCanvas();
  if (!canvas) return nullptr;
  const Handle<Text> text = SceneObject::Create("FPSDisplay", &canvas->GetObject())->AddComponent<Text>();
  text->Transform().Fill();
  text->SetAlignment(Alignment::UpperCenter);
  text->SetColor(Color::White());
  text->SetFontSize(kFontSize);
  text->SetRichText(false);
  return text;
}

}  // namespace

void FPSDisplay::OnStart() {
  if (setTargetFPSTo60) Time::SetTargetFrameRate(60);
  if (!text) text = CreateText();
}

void FPSDisplay::OnUpdate() {
  // This runs on every frame, outside the refresh check, so that the frames between refreshes
  // count too.
  deltaTime_ = Lerp(deltaTime_, Time::UnscaledDelta(), kSmoothing);
  if (text && Time::FrameCount() % kFramesPerRefresh == 0) {
    text->SetText(FormatPattern("{0:0.0} ms ({1:0.} fps)", deltaTime_ * 1000, 1 / deltaTime_));
  }
}

}  // namespace Tavix
