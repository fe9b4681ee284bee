// What all parts of the story puzzle share: its events and its state.
#pragma once

#include "engine/audio/audio_source.h"
#include "minigames/core/event_manager.h"

namespace Game {

enum class PowuGameEvent { GameOver, GamePass, CheckGameResult, GameReset };
using PowuEvents = EventManager<PowuGameEvent>;

// Shared through `Global<PowuCommon>()`, so it outlasts the level and the scene.
struct PowuCommon {
  int RightStepNums = 0;
  // True while an advertisement is still owed. The tip is paid for once, the answer in every level.
  bool TipsVideoFlag = true;
  bool AnswerVideoFlag = true;
  bool IsTest = false;
};

}  // namespace Game
