/*
 * Runs one attempt from its start sound to a result panel. Events drive it: CheckGameResult tests
 * the shared step count, GameOver shows the failure, and GameReset puts counter and panels back.
 * The buttons only post events, open the tips or leave for the lobby.
 */
#include "minigames/story_puzzle/mini_game_level.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/screen.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "minigames/core/delay_to_invoke.h"
#include "minigames/core/mini_game_manager.h"

namespace Game {

namespace {

constexpr int kStepsToWin = 9;
constexpr float kLevelWidth = 2048;
constexpr float kCelebrationSeconds = 4;
constexpr float kPanelGrowSeconds = 0.5F;
constexpr size_t kStartSound = 0;
constexpr size_t kStepSound = 1;

void ShowResult(Handle<SceneObject> panel) {
  panel->SetActive(true);
  const Handle<SceneObject> sheet = panel->Find("Image_bg");
  // Starting from zero each time lets a panel that was shown before grow again.
  sheet->Transform().SetScale(0);
  Tweens::Scale(sheet, 1, kPanelGrowSeconds);
}

}  // namespace

void MiniGameLevel::OnStart() {
  Global<Input>().multiTouchEnabled = false;
  InitGame();
  BindWidgets();
  PowuEvents::AddListener(PowuGameEvent::GameOver, this, {this, &MiniGameLevel::GameOver});
  PowuEvents::AddListener(PowuGameEvent::CheckGameResult, this, {this, &MiniGameLevel::CheckGameResult});
  PowuEvents::AddListener(PowuGameEvent::GameReset, this, {this, &MiniGameLevel::InitGame});
}

void MiniGameLevel::BindWidgets() {
  mClose->onClick.Set(&ClickBack);
  for (const Handle<Button>& button : backButtons) button->onClick.Set(&ClickBack);
  for (const Handle<Button>& button : resetButtons) button->onClick.Set({this, &MiniGameLevel::ClickReset});
  tipsButton->onClick.Set({this, &MiniGameLevel::ClickTips});
  bgScroll->onValueChanged.Add({this, &MiniGameLevel::CheckBgScrollRect});
}

void MiniGameLevel::InitGame() {
  Global<PowuCommon>().AnswerVideoFlag = true;
  // The counter lives in the global state, so a fresh copy of the level would otherwise inherit
  // the old count.
  Global<PowuCommon>().RightStepNums = 0;
  audioSource->Play(audios.at(kStartSound));
  for (const Handle<SceneObject>& panel : {resultPanel_Failed, resultPanel_Success, tipsPanel}) panel->SetActive(false);
}

void MiniGameLevel::GameOver() {
  ShowResult(resultPanel_Failed);
}

void MiniGameLevel::CheckGameResult() {
  audioSource->Play(audios.at(kStepSound));
  // Only the exact count wins: the eighth step just plays its sound, the ninth goes on.
  if (Global<PowuCommon>().RightStepNums != kStepsToWin) return;
  // The characters can hear of the win at once, while the panel waits 4 seconds.
  PowuEvents::PostNotification(PowuGameEvent::GamePass, this);
  StartCoroutine(DelayToInvoke::DelayToInvokeDo([this] { ShowResult(resultPanel_Success); }, kCelebrationSeconds));
}

void MiniGameLevel::ClickReset() {
  // Tweens end before the reset, so that none goes on to call into the level being replaced.
  Tweens::KillAll();
  PowuEvents::PostNotification(PowuGameEvent::GameReset, this);
}

void MiniGameLevel::ClickBack() {
  MiniGameManager::ReturnToLobby(kStoryPuzzleId);
}

void MiniGameLevel::CheckBgScrollRect() {
  // The absolute value keeps the lower bound below the upper one, as std::clamp requires. A screen
  // 1280 wide would give a limit of 384, and x = 500 would become 384.
  const float limit = std::abs((kLevelWidth - Screen::kWidth) / 2);
  RectTransform& background = bgScroll->Content()->Transform();
  const Vec2 position = background.AnchoredPosition();
  background.SetAnchoredPosition({std::clamp(position.x, -limit, limit), position.y});
}

}  // namespace Game
