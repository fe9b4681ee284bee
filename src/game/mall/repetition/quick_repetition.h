// Collecting the rewards of a passed difficulty again without living it.
#pragma once

#include "game/liferun/start/run_start.h"
#include "ui/core/views.h"

namespace Game {

class QuickRepetitionView;
struct QuickRepetitionViewParam : UIViewParam {
  ItemDiffData Data;
};

}  // namespace Game
