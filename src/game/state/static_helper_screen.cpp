/*
 * Holds the helpers that reach the player through sound, views and sprites, and the wait for the
 * backend. ShowBlock and checkNetCan are coroutines, so their steps go on over later frames.
 */
#include "engine/core/wait.h"
#include "engine/widgets/image.h"
#include "game/state/static_helper.h"
#include "storage/cloud/cloud_service.h"
#include "ui/audio/audio_manager.h"
#include "ui/dialogs/block_view.h"
#include "ui/dialogs/dialogs.h"
#include "ui/resources/load_sprite_helper.h"

namespace Game::StaticHelper {
namespace {

constexpr int kBlockLingerFrames = 10;

}  // namespace

void PlayClickSound() {
  PlaySound("SFX/Interactive1.mp3");
}

Task<> ShowBlock(bool show, bool canAutoHide) {
  if (show) {
    // Set first, so that the view opens with the caller's choice.
    BlockView::SetCanAutoHide(canAutoHide);
    co_await OpenView<BlockView>();
  } else {
    co_await DelayFrames(kBlockLingerFrames);
    CloseView<BlockView>();
  }
}

void SetIconSprite(Handle<Image> image, std::string name) {
  LoadSpriteHelper::LoadSpriteByRes(image, Sprite::FromAddress(name));
}

Task<> checkNetCan() {
  constexpr double kSecondsBetweenTries = 2;
  if (co_await CloudService::IsReachable()) co_return;
  ShowAlert({.title = "提示", .content = "网络不可用，请检查后重试", .onlyOneButton = true});
  // The check has just failed, so each round waits before it asks again. There is no limit on the
  // tries, and the alert above is shown once.
  do {
    co_await Delay(kSecondsBetweenTries, Clock::Real);
  } while (!co_await CloudService::IsReachable());
}

}  // namespace Game::StaticHelper
