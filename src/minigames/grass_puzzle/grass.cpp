/*
 * Turns a drag into a proposed rectangle and takes it on only when told to. OnDrag stores the
 * candidate and posts an event; ChangeGrassShape later copies it and animates towards it. A
 * release records whether the patch is full and asks for a check of the field.
 */
#include "minigames/grass_puzzle/grass.h"

#include "engine/tween/tweens.h"
#include "minigames/core/event_manager.h"

namespace Game {
namespace {

using Events = EventManager<GrassGameEvent>;

constexpr float kGrowSeconds = 0.2F;

}  // namespace

void Grass::InitGrass(int value, GrassCell origin) {
  grassValue_ = value;
  origin_ = origin;
  grassValueText->SetText("{}", value);
}

void Grass::OnStart() {
  Events::AddListener(GrassGameEvent::ChangeGrass, this, {this, &Grass::ChangeGrassShape});
}

void Grass::OnDrag(const PointerEvent& event) {
  const auto& common = Global<GrassGameCommon>();
  if (common.isGamePass) return;
  const GrassShape wanted = GrassShape::Reaching(event.LocalPosition(Transform()));
  // With a value of 4, reaching two right and one up needs 3 * 2 = 6 cells and is ignored. Testing
  // the far corner is enough, as the origin is on the map.
  if (wanted == shape_ || wanted.CellCount() > grassValue_ || !common.IsOnMap(wanted.FarCorner(origin_))) return;
  candidate_ = wanted;
  Events::PostNotification(GrassGameEvent::UpdateGrassState, this);
}

void Grass::OnTouchUp() {
  if (Global<GrassGameCommon>().isGamePass) return;
  isFilled_ = IsFull();
  Events::PostNotification(GrassGameEvent::CheckGamePass, this);
}

void Grass::ChangeGrassShape() {
  shape_ = candidate_;
  if (IsFull()) audioSource->Play();
  Tweens::Kill(grassImgRTs);
  Tweens::SizeDelta(grassImgRTs, shape_.Size(), kGrowSeconds).SetEase(Ease::Linear);
  Tweens::AnchorPos(grassImgRTs, shape_.Offset(), kGrowSeconds).SetEase(Ease::Linear);
  ShowFlowerTween(IsFull());
}

void Grass::ShowFlowerTween(bool show) {
  flowerImg->Transform().SetSizeDelta(shape_.Size());
  flowerImg->Transform().SetAnchoredPosition(shape_.Offset());
  grassValueText->SetAlpha(show ? 0 : 1);
  glowAnim->Play(show ? "glow" : "grassIdle");
}

}  // namespace Game
