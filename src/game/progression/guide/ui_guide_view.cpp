#include "game/progression/guide/ui_guide_view.h"

#include <optional>

#include "config/config_manager.h"
#include "game/progression/guide/guide_conditions.h"
#include "game/progression/guide/guide_system.h"
#include "ui/components/typewriter.h"
#include "ui/core/ui_manager.h"
#include "ui/core/view_registry.h"

namespace Tavix {
namespace {

enum StepType { kDialog, kTap, kTapWithTip };

constexpr float kSecondsPerCharacter = 0.1F;
constexpr double kPatienceSeconds = 10;
constexpr float kHoleMargin = 12;
constexpr float kTipDistance = 190;  // leaves room for the hand
constexpr float kPanelGap = 24;
// A panel at least this share of the screen's height is the screen itself, not a group around the target.
constexpr float kLargestPanel = 0.6F;

// From the screen's upper right corner. The skip button takes the first place where it lies over no button and no text
// of the screens below, so that it hides neither what a step points at nor what a screen shows there.
constexpr Vec2 kSkipPlaces[] = {{-36, -40}, {-190, -250}};

bool IsOpenByName(std::string_view viewName) {
  const UIViewInfo* view = ViewRegistry::Find(viewName);
  return view && !GetViews(view->type).empty();
}

Rect BoundsIn(const RectTransform& layer, const SceneObject& object) {
  return (layer.WorldToLocal() * object.Transform().LocalToWorld()).Bounds(object.Transform().LocalRect());
}

// The largest drawn panel that holds the target and is smaller than the screen, such as the popup of a list of
// choices: the things beside the target that a step is about.
std::optional<Rect> PanelAround(const RectTransform& layer, const SceneObject& target) {
  const float largest = layer.LocalRect().Height() * kLargestPanel;
  std::optional<Rect> panel;
  for (Handle<SceneObject> above = target.Parent(); above; above = above->Parent()) {
    const Handle<Image> image = above->GetComponent<Image>();
    if (!image || !image->IsEnabled()) continue;
    const Rect box = BoundsIn(layer, *above);
    if (box.Height() < largest) panel = box;
  }
  return panel;
}

// Whether `over` lies over a part of one of these. One that holds the whole of it lies under everything, as a mask or
// a panel that takes taps does.
template <class T>
bool Covers(const SceneObject& over, const SceneObject& screen) {
  const Rect bounds = over.Transform().WorldBounds();
  return std::ranges::any_of(screen.GetComponentsInChildren<T>(), [&](const Handle<T>& below) {
    const Rect shared = bounds.Intersect(below->GetObject().Transform().WorldBounds());
    return !shared.IsEmpty() && shared != bounds;
  });
}

}  // namespace

void UIGuideView::OnCreate() {
  OnClick(ui->btnDialog, &UIGuideView::OnClickBtnDialog);
  OnClick(ui->btn, &UIGuideView::OnClickHole);
  CloseOnClick(ui->btnSkip);
  ui->maskHole->SetTarget(&ui->btn->GetObject());
}

void UIGuideView::OnShow() {
  steps_.clear();
  for (const auto& step : ConfigManager::Tables().TbGuide.Get(Param().groupId).StepList) steps_.push_back(&step);
  hasBegun_ = false;
  lastPossible_ = Time::Real();
  RepeatWhileShown(0, &UIGuideView::FollowStep);
  FollowStep();
}

void UIGuideView::OnClose() {
  if (const auto guide = Game::GuideSystem::ExistingInstance()) guide->IsGuideShowing = false;
}

void UIGuideView::FollowStep() {
  if (steps_.empty()) return CloseAsDone();
  const cfg::GuideStep& step = *steps_.front();
  const bool isInFocus = step.FocusView.empty() || Game::IsViewReady(step.FocusView);
  const Handle<SceneObject> target = isInFocus ? Game::FindGuideTarget(step.ClickTarget) : nullptr;
  const bool isReady = isInFocus && (step.Type == kDialog || target);
  if (isReady || (!isInFocus && IsOpenByName(step.FocusView))) lastPossible_ = Time::Real();
  // Waiting on would hold back every later group.
  if (Time::Real() - lastPossible_ > kPatienceSeconds) return CloseAsDone();

  ui->goDialog->SetActive(isReady && step.Type == kDialog);
  ui->goClick->SetActive(isReady && step.Type != kDialog);
  ui->goTips->SetActive(isReady && step.Type == kTapWithTip);
  ui->btnSkip->SetActive(isReady);
  if (isReady && !std::exchange(hasBegun_, true)) BeginStep(step);
  if (target) PointAt(*target);
  if (!isReady) return;
  PlaceSkip();
  // The step is drawn in this frame, and the write that records the group begins at its end.
  if (const auto guide = Game::GuideSystem::ExistingInstance()) guide->Complete(Param().groupId);
}

// A group without steps, or one given up on, has ended all the same, and is not begun again.
void UIGuideView::CloseAsDone() {
  if (const auto guide = Game::GuideSystem::ExistingInstance()) guide->Complete(Param().groupId);
  Close();
}

void UIGuideView::PlaceSkip() const {
  RectTransform& skip = ui->btnSkip->Transform();
  const auto isClear = [&] {
    return std::ranges::none_of(UIManager::Instance()->SafeAreaRT()->Children(), [&](const Handle<SceneObject>& view) {
      const SceneObject& over = ui->btnSkip->GetObject();
      return view.Get() != &ui->GetObject() && (Covers<Button>(over, *view) || Covers<Text>(over, *view));
    });
  };
  for (const Vec2 place : kSkipPlaces) {
    skip.SetAnchoredPosition(place);
    if (isClear()) return;
  }
  skip.SetAnchoredPosition(kSkipPlaces[0]);
}

void UIGuideView::BeginStep(const cfg::GuideStep& step) {
  ui->rtAnimation->Transform().SetRotation(step.HandRotation);
  if (step.Dialog.empty()) return;
  if (step.Type == kTapWithTip) ui->txtTips->SetText(step.Dialog);
  if (step.Type != kDialog) return;
  ui->goNext->SetActive(false);
  TypewriterExtension::SetTypingText(ui->txtDialog, step.Dialog, kSecondsPerCharacter,
                                     WhileShown([this] { ui->goNext->SetActive(true); }));
}

void UIGuideView::StartNextGuide() {
  if (!steps_.empty()) steps_.pop_front();
  hasBegun_ = false;
  FollowStep();
}

// The tip goes below the hole where there is room for it, else above. Where the target lies on a panel, the tip keeps
// clear of the whole panel, which it would otherwise hide in part.
void UIGuideView::PointAt(const SceneObject& target) const {
  const RectTransform& layer = ui->goClick->Transform();
  const Rect box = BoundsIn(layer, target);
  RectTransform& hole = ui->btn->Transform();
  hole.SetSize(box.Size() + Vec2(2 * kHoleMargin, 2 * kHoleMargin));
  hole.SetLocalPosition(box.Center());
  ui->rtAnimation->Transform().SetLocalPosition(box.Center());

  RectTransform& tip = ui->goTips->Transform();
  const float halfHeight = tip.Size().y / 2;
  const Rect screen = layer.LocalRect();
  if (const std::optional<Rect> panel = PanelAround(layer, target)) {
    const float below = panel->min.y - kPanelGap - halfHeight;
    const float above = panel->max.y + kPanelGap + halfHeight;
    if (below - halfHeight >= screen.min.y) return tip.SetLocalPosition({0, below});
    if (above + halfHeight <= screen.max.y) return tip.SetLocalPosition({0, above});
  }
  const float offset = box.Size().y / 2 + kTipDistance + halfHeight;
  const bool fitsBelow = box.Center().y - offset - halfHeight >= screen.min.y;
  tip.SetLocalPosition({0, box.Center().y + (fitsBelow ? -offset : offset)});
}

void UIGuideView::OnClickBtnDialog() {
  if (TypewriterExtension::IsSkippable(ui->txtDialog)) return TypewriterExtension::SkipTyping(ui->txtDialog);
  StartNextGuide();
}

void UIGuideView::OnClickHole() {
  const Handle<SceneObject> target = steps_.empty() ? nullptr : Game::FindGuideTarget(steps_.front()->ClickTarget);
  const Handle<Button> button = target ? target->GetComponent<Button>() : nullptr;
  if (button && button->CanClick()) button->onClick.InvokeGuarded();
  StartNextGuide();
}

}  // namespace Tavix
