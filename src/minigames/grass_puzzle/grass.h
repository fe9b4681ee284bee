// A patch of grass, which the player drags out from its numbered cell. The manager decides whether a shape fits.
#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/input/pointer_event.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "minigames/grass_puzzle/grass_shape.h"

namespace Game {

class Grass : public Component, public PointerHandler, public DragHandler {
 public:
  void InitGrass(int value, GrassCell origin);

  // The cells that it covers, and those that it asks for.
  std::vector<GrassCell> AreaList() const { return shape_.Cells(origin_); }
  std::vector<GrassCell> CandidateAreaList() const { return candidate_.Cells(origin_); }
  // Takes on the shape that it asks for.
  void ChangeGrassShape();
  // As of the last release.
  bool IsFilled() const { return isFilled_; }

  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& /*event*/) override { OnTouchUp(); }

  Handle<Text> grassValueText;
  Handle<SceneObject> grassImgRTs;
  Handle<Image> flowerImg;
  Handle<AudioSource> audioSource;
  Handle<Animator> glowAnim;
  MORVATH_COMPONENT(Component, grassValueText, grassImgRTs, flowerImg, audioSource, glowAnim)

 private:
  void OnStart() override;
  void OnTouchUp();
  void ShowFlowerTween(bool show);
  bool IsFull() const { return shape_.CellCount() == grassValue_; }

  int grassValue_ = 0;
  GrassCell origin_;
  GrassShape shape_;
  GrassShape candidate_;
  bool isFilled_ = false;
};

}  // namespace Game
