/*
 * Builds one state for each GameRunState row and, on a looping timer, hands control to the first
 * in priority order that may take over.
 */
#include "debug/bot/auto_test.h"

#include "config/config_manager.h"
#include "engine/core/timer.h"

namespace Game {

AutoTest::AutoTest() {
  for (const auto& row : ConfigManager::Tables().GameRunState) states_.emplace_back(row, expressions_);
  states_.sort([](const GameRunState& a, const GameRunState& b) { return a.Priority() > b.Priority(); });
}

void AutoTest::Run() {
  EndTasks();
  Timer::Start(1, {this, &AutoTest::Check}, {.loop = true, .owner = WatchTasks()});
}

void AutoTest::Check() {
  for (GameRunState& state : states_) {
    if (!state.Check() || &state == current_) continue;
    // A running state yields only to a higher priority; once over, it yields to any other state on
    // display.
    if (current_ && !current_->IsOver() && current_->Priority() >= state.Priority()) continue;
    if (current_) current_->Leave();
    current_ = &state;
    return state.Enter();
  }
}

}  // namespace Game
