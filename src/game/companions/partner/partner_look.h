// How every screen draws a partner: her figure, her head, her description and her words.
#pragma once

#include "engine/animation/skeleton_graphic.h"
#include "engine/input/pointer_event.h"
#include "game/companions/partner/partner_model.h"
#include "ui/screen.h"

namespace Game {

// The figure is there when the call returns, so one partner's can never arrive on another's screen.
void ShowFigure(Handle<SkeletonGraphic> figure, const PartnerDefine& stage, Vec2 pos = {}, float scale = 1);
void ShowHead(Handle<Image> head, const std::string& sprite);
std::string DescriptionOf(const PartnerDefine& stage);

// A speech bubble, which closes at a touch.
class SpeechBubble : public Component, public PointerHandler {
 public:
  // Says one of the lines, and answers which. Without any it stays as it is.
  std::optional<size_t> SayOneOf(std::span<const std::string> lines);
  void Say(std::string_view line);

  void OnPointerDown(const PointerEvent& /*event*/) override { SetActive(false); }

  Handle<Text> conversationText;
  MORVATH_COMPONENT(Component, conversationText)
};

}  // namespace Game
