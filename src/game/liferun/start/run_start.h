// The screens that lead into a life: big plot, difficulty, character and, after the companions, starting attributes.
#pragma once

#include <string>

#include "game/namespace.h"
#include "game/state/life/run_mode.h"
#include "ui/core/ui_view.h"

namespace Game {

class AssignAttrView;
class CharacterSelectView;
class SelectBigPlotView;
class SelectDiffView;

struct SelectDiffViewParam : UIViewParam {
  PLOTTYPE PlotType = PLOTTYPE::PlotType1;
  int BigPlotId = 0;
};

// One difficulty of the main story or of a big plot.
struct ItemDiffData {
  bool IsLock = false;  // whatever was seen
  std::string Name;
  std::string LockDesc;
  int NeedPassPlotID = 0;  // opens it once seen
  int PassPlotID = 0;      // allows quick repetition once seen
  int Diff = 0;
  PLOTTYPE PlotType = PLOTTYPE::PlotType1;
  int BigPlotID = 0;
};

// The designation that the next life wears has changed: the starting attributes' screen shows it, if it is open.
void RefreshAssignAttrAchieve();

}  // namespace Game
