/*
 * Draws a star, the line from its parent and one entry of a cost, from the values held at the
 * time. Each Show sets the looks for both states, so a piece can be shown again after a change.
 */
#include "game/hub/welkin/welkin_widgets.h"

#include <cmath>
#include <numbers>

#include "game/state/bag/item_helper.h"

namespace Game {

void WelkinStar::Show(const WelkinNode* node) {
  const bool isLearned = node->IsLearned();
  nodeId_ = node->Cfg.ID;
  Transform().SetAnchoredPosition(node->Cfg.PointPosition);
  Bg->SetSpriteAt(isLearned ? "QiXinGongAtlas/Qixingong_Icon_1_1" : "QiXinGongAtlas/Qixingong_Icon_1_2");
  NameText->SetText(node->Cfg.Name);
  Desc->SetText(StringExtension::Coloring(node->Cfg.AddAttrDesc, isLearned ? "#45FB83" : "#AEADAE"));
  Twinkle->SetActive(isLearned);
  Burst->SetActive(false);
}

void WelkinLine::Show(const WelkinNode* child) {
  constexpr float kLitWidth = 40;
  constexpr float kDarkWidth = 10;
  constexpr Color kDarkTint{0x6C / 255.0F, 0x6C / 255.0F, 0x6C / 255.0F, 1};
  constexpr float kFlowLength = 150;

  // The child must have a LastNode, so a root gets no line.
  const bool isLit = child->LastNode->IsLearned();
  const Vec2 from = child->LastNode->Cfg.PointPosition;
  const Vec2 along = child->Cfg.PointPosition - from;
  // At least 1, so that two nodes at the same point still give a line with some length.
  const float length = std::max(1.0F, std::hypot(along.x, along.y));

  // The line stands upright, and is turned so that its lower end is at the child.
  Transform().SetAnchoredPosition(from + along * 0.5F);
  Transform().SetSize({isLit ? kLitWidth : kDarkWidth, length});
  // A child straight below, along (0, -100), gives 0 degrees; one to the right, along (100, 0),
  // gives 90.
  Transform().SetRotation(std::atan2(along.x, -along.y) * 180 / std::numbers::pi_v<float>);
  Line->SetSpriteAt(isLit ? "CommonAtlas/Tianfu_Xian_Jihuo_1_1" : "CommonAtlas/Ty_Di_1_1");
  Line->SetColor(isLit ? Color() : kDarkTint);
  Flow->Transform().SetScale({length / kFlowLength, 1});
  Flow->SetActive(isLit);
}

void WelkinCost::Show(const cfg::item::Simple& cost) {
  const int held = ItemHelper::GetCount(cost.Id);
  // Holding exactly the cost is enough: 5 of 5 is not short, 4 of 5 is.
  const bool isShort = held < cost.Num;
  Goods->Show(cost.Id);
  Num->SetText(StringExtension::Coloring(fmt::format("{}/{}", held, cost.Num), isShort ? "#8A262D" : "#46FE81"));
  ShortPlate->SetActive(isShort);
}

}  // namespace Game
