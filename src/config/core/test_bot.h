// The script of the bot that plays the game through its screens.
#pragma once

#include <string>
#include <vector>

#include "config/field_kind.h"
#include "engine/core/fields.h"

namespace cfg::Auto {

// One step of the bot.
struct ExpressionDefine {
  int ID = 0;
  std::string TypeName;
  std::vector<int> IntPara;
  std::vector<std::string> StrPara;

  MORVATH_FIELDS(ID, TypeName, IntPara, StrPara)
  MORVATH_KINDS({kind::Free, "IntPara"})
};

// What the bot does while a screen is open.
struct GameRunStateDefine {
  int ID = 0;
  std::string BindUIName;
  std::string TypeName;
  int Priority = 0;
  bool IsLoop = false;
  std::vector<int> ExpressionIDs;
  std::vector<int> SecondExpressionIDs;  // the other branch of a random state

  MORVATH_FIELDS(ID, BindUIName, TypeName, Priority, IsLoop, ExpressionIDs, SecondExpressionIDs)
  MORVATH_KINDS({kind::Free, "Priority ExpressionIDs SecondExpressionIDs"})
};

}  // namespace cfg::Auto
