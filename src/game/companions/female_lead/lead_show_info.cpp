/*
 * Lists a lead's stages, each marked as reached or not, on a panel that the arrow button slides in
 * and out.
 */
#include "game/companions/female_lead/lead_show_info.h"

#include "game/companions/partner/stage_effect_row.h"
#include "ui/audio/audio_manager.h"

namespace Game {

void UIFemaleLeadShowInfo::SetDefines(const Partner& partner) {
  // The partner is captured by copy, so rows filled later do not depend on the caller's object.
  // They show her favour as it was at this call, which is why a change of favour needs another
  // one.
  partnerEffectListAdapter->SetItems<UIFemaleInfoDefineShow>(
      partner.stages, [partner](UIFemaleInfoDefineShow& row, const PartnerDefine* stage) {
        row.UpdateShowInfo(*stage, partner.HasReached(*stage), true);
      });
}

void UIFemaleLeadShowInfo::OnHideOrShowInfoClick() {
  constexpr float kInX = -325;
  constexpr float kOutX = 537;
  constexpr float kSeconds = 0.3F;
  // Flipped first, so the lines below work towards the new state: coming in, the panel moves to
  // -325 and the arrow is mirrored.
  isShow_ = !isShow_;
  Tweens::LocalMoveX(GetObject(), isShow_ ? kInX : kOutX, kSeconds);
  Tweens::Scale(arrowButton->GetObject(), Vec2{isShow_ ? -1.0F : 1.0F, 1}, kSeconds);
  if (isShow_) PlaySound("SFX/Interactive4.mp3");
}

}  // namespace Game
