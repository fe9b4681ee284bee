/*
 * Plays toasts as tasks that may overlap. Show takes an idle toast of the wanted template, or
 * loads the template and instantiates a new one; then Dress fills it in and Play animates it. The
 * toast joins the pool only when Play is done, so one that is still playing is not handed out
 * again.
 */
#include "ui/core/toast_player.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/core/rest.h"
#include "engine/templates/template.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "framework/extension/scene_object_extension.h"
#include "ui/resources/res_manager.h"

namespace Tavix {

Task<> ToastPlayer::Show(UIToastParam param) {
  // Its template may take a few frames to load, which come at the full rate.
  Rest::NoteActivity();
  Handle<SceneObject> toast;
  if (auto& idle = idle_[param.assetName]; !idle.empty()) {
    toast = idle.front();
    idle.pop_front();
  } else {
    const Handle<Template> source = co_await ResManager::LoadAssetAsync<Template>(param.assetName);
    // A template that fails to load ends the call without a toast.
    if (!source) co_return;
    toast = source->Instantiate(&GetObject());
    // Done once per instance, as a pooled toast has been through it already.
    SceneObjectExtension::SetLayerRecursively(toast, GetObject().layer);
  }
  Dress(*toast, param);
  co_await Play(toast, param);
  idle_[param.assetName].push_back(toast);
}

void ToastPlayer::Dress(SceneObject& toast, const UIToastParam& param) {
  // In a view's own player, which sets no sorting here, the place among the siblings is what puts
  // the newest toast on top.
  toast.SetAsLastSibling();
  if (isOverViews) {
    // The growing count puts a newer toast over an older one that asked for the same order: if
    // both ask for 0, the first two get 1 and 2.
    toast.GetOrAddComponent<Canvas>()->SetSorting(static_cast<int>(param.sortingLayer), param.sortingOrder + ++order_);
  }

  if (const Handle<Text> text = toast.GetComponentInChildren<Text>()) {
    text->SetText(param.content);
    text->SetColor(param.color);
  }
  if (const Handle<Image> image = toast.GetComponentInChildren<Image>()) {
    image->SetEnabled(param.bgShow);
    image->SetColor(param.bgColor);
    if (param.bgSprite) image->SetSprite(param.bgSprite);
  }
}

Task<> ToastPlayer::Play(Handle<SceneObject> toast, UIToastParam param) {
  const Handle<CanvasGroup> group = toast->GetOrAddComponent<CanvasGroup>();
  group->SetInteractable(false);
  group->SetBlocksTaps(false);
  group->SetAlpha(0);

  // The toast is a child of the player, so the screen point is converted to the player's space.
  const Vec2 start =
      ScreenToLocalPoint(Canvas::CameraOf(GetObject()), Transform(), param.screenPoint.value_or(Screen::kSize / 2));
  toast->Transform().SetLocalPosition(start);
  // Both moves aim at heights above the start, not above each other. By default the toast rises 90
  // in 0.5 seconds, stays for 1, then goes on to 180 while it fades for 0.5, which makes 2 seconds
  // in all.
  co_await Sequence(toast)
      .Append(Tweens::LocalMoveY(toast, start.y + param.fadeinOffset, param.fadeinDuration))
      .Join(Tweens::Fade(group, 1, param.fadeinDuration))
      .AppendInterval(param.stay)
      .Append(Tweens::LocalMoveY(toast, start.y + param.fadeoutOffset, param.fadeoutDuration))
      .Join(Tweens::Fade(group, 0, param.fadeoutDuration))
      .SetUnscaled();
  // A screen that kills every tween must not leave a toast hanging in the air.
  group->SetAlpha(0);
}

}  // namespace Tavix
