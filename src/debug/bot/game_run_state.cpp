/*
 * Runs the steps of one state in a chain: RunExpression starts a step, and the step's `finish`
 * starts the next one or ends the list. Check must have found the screen before Enter, since the
 * steps work on the screen_ it stored.
 */
#include "debug/bot/game_run_state.h"

#include "engine/canvas/canvas.h"
#include "engine/core/wait.h"

namespace Game {

GameRunState::GameRunState(const cfg::Auto::GameRunStateDefine& row, ExpressionManager& expressions)
    : row_(row), expressions_(expressions), isRandomBranch_(row.TypeName == "RandomBranchRunState") {
  if (!isRandomBranch_ && row.TypeName != "NormalGameRunState") {
    throw std::invalid_argument(fmt::format("the bot has no state of type {}", row.TypeName));
  }
}

bool GameRunState::Check() {
  const Handle<SceneObject> screen = SceneObject::FindActive(row_.BindUIName);
  const Handle<Canvas> canvas = screen ? screen->GetComponent<Canvas>() : nullptr;
  if (!canvas || !canvas->IsEnabled()) return false;
  screen_ = screen;
  return true;
}

void GameRunState::Enter() {
  constexpr int kLastRollOfSecondList = 50;
  const bool isSecond = isRandomBranch_ && Looks().Range(0, 100) <= kLastRollOfSecondList;
  // The list is chosen once per Enter, so a looping state repeats the same one.
  expressionIds_ = isSecond ? &row_.SecondExpressionIDs : &row_.ExpressionIDs;
  isOver_ = false;
  RunExpression(0);
}

void GameRunState::Leave() {
  screen_ = nullptr;
  EndTasks();
  if (running_) std::exchange(running_, nullptr)->Interrupt();
}

void GameRunState::RunExpression(size_t index) {
  // Cleared first, so that Leave doesn't interrupt a step that has already finished while a loop
  // waits for its next frame.
  running_ = nullptr;
  if (index >= expressionIds_->size()) {
    EndList();
    return;
  }
  running_ = &expressions_.GetExpressionByCfgID((*expressionIds_)[index]);
  running_->InterPret(screen_, {WatchTasks(), [this, index](bool isRunNext) {
                                  // On false the index jumps to the list's size, which counts as
                                  // its end: in a list of 5, false at step 2 goes to 5, not 3.
                                  RunExpression(isRunNext ? index + 1 : expressionIds_->size());
                                }});
}

// A loop waits for the next frame, since its list may never wait by itself.
Task<> GameRunState::EndList() {
  // An empty list is over even with IsLoop set, or it would restart every frame without doing
  // anything.
  isOver_ = !row_.IsLoop || expressionIds_->empty();
  if (isOver_) co_return;
  co_await NextFrame();
  RunExpression(0);
}

}  // namespace Game
