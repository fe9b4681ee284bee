// One step of the test bot: a tap, a wait, a chance or a cheat. All rows of one type share one object.
#pragma once

#include <memory>

#include "config/core/test_bot.h"
#include "engine/core/delegate.h"
#include "engine/core/looks.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/scene_object.h"
#include "game/namespace.h"

namespace Game {

class Expression : protected DrawsLooks {
 public:
  virtual ~Expression() = default;

  virtual void ParseCfg(const cfg::Auto::ExpressionDefine& /*row*/) {}
  // `finish` hears whether the state goes on to its next step.
  virtual void InterPret(Handle<SceneObject> screen, Action<bool> finish) { finish(ExeInterPret(screen)); }
  virtual void Interrupt() {}

 protected:
  virtual bool ExeInterPret(Handle<SceneObject> /*screen*/) { return true; }
};

class ExpressionManager {
 public:
  // The object of the row's type, set up for that row. Throws for an unknown id or type.
  Expression& GetExpressionByCfgID(int id);

 private:
  OrderedMap<std::string, std::unique_ptr<Expression>> byType_;
};

}  // namespace Game
