/*
 * Gives the partner screens their common way to load a figure or a head, and runs the speech
 * bubble, for which SayOneOf picks a line and Say shows it.
 */
#include "game/companions/partner/partner_look.h"

#include "engine/format/text.h"

namespace Game {

void ShowFigure(Handle<SkeletonGraphic> figure, const PartnerDefine& stage, Vec2 pos, float scale) {
  figure->SetData(stage.FigurResources);
  // Set at each call, so nothing of an earlier placing remains.
  figure->Transform().SetAnchoredPosition(pos);
  figure->Transform().SetScale(scale);
}

void ShowHead(Handle<Image> head, const std::string& sprite) {
  LoadSpriteHelper::LoadSpriteByRes(head, "PartnerIconAtlas", sprite);
}

// The tables write "SP" for a space that a line does not break at.
std::string DescriptionOf(const PartnerDefine& stage) {
  return ReplaceAll(stage.Description, "SP", "\u00A0");
}

std::optional<size_t> SpeechBubble::SayOneOf(std::span<const std::string> lines) {
  const size_t index = Looks().Index(lines.size());
  // The list is tested before the line is read. An empty line counts as nothing said.
  if (lines.empty() || lines[index].empty()) return std::nullopt;
  Say(lines[index]);
  return index;
}

void SpeechBubble::Say(std::string_view line) {
  conversationText->SetText(line);
  SetActive(true);
}

}  // namespace Game
