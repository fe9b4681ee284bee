/*
 * Implements the steps that a bot state runs, and the manager that hands them out by row id. The
 * manager looks up the row, finds or creates the one object for its type name, and lets it read
 * the row's parameters. The state then calls InterPret, which passes the result of ExeInterPret to
 * `finish`; the delay overrides InterPret itself and answers later from a timer. Most taps share
 * one routine and differ in how they choose the name or the targets.
 */
#include "debug/bot/expression.h"

#include "config/config_manager.h"
#include "engine/core/timer.h"
#include "engine/input/event_system.h"
#include "game/liferun/story/plot_manager.h"
#include "game/progression/achievements/achieve_system.h"
#include "game/state/life/user_data_manager.h"
#include "ui/components/button_effect.h"

namespace Game {
namespace {

using Row = cfg::Auto::ExpressionDefine;
using Objects = std::vector<Handle<SceneObject>>;

// The first active object below `root` that the path fits. A path may skip levels, so that it outlives a new layout.
Handle<SceneObject> FindBelow(Handle<SceneObject> root, std::string_view path) {
  // An empty path means that all names are matched, so the object reached is the answer.
  if (!root || path.empty()) return root;
  const std::string_view name = path.substr(0, path.find('/'));
  const std::string_view rest = path.substr(std::min(path.size(), name.size() + 1));
  for (const Handle<SceneObject> child : root->Children()) {
    if (!child->IsActiveSelf()) continue;
    // A child with the right name uses up that part of the path; any other child is searched for
    // the whole path. For "A/B", a child A is searched for "B" and a child X for "A/B". If a
    // branch fails, the next sibling is tried.
    if (const Handle<SceneObject> found = FindBelow(child, child->Name() == name ? rest : path)) return found;
  }
  return nullptr;
}

class DelayExpression : public Expression {
 public:
  ~DelayExpression() override { timer_.Cancel(); }

 private:
  void ParseCfg(const Row& row) override {
    // The row counts in milliseconds and the timer in seconds: 1500 becomes 1.5.
    if (!row.IntPara.empty()) delay_ = std::chrono::milliseconds(row.IntPara[0]);
  }
  void InterPret(Handle<SceneObject> /*screen*/, Action<bool> finish) override {
    timer_ = Timer::Start(delay_.count(), [finish] { finish(true); });
  }
  // Without this, the timer would still call `finish` after the state was left, and set off its
  // next step.
  void Interrupt() override { timer_.Cancel(); }

  std::chrono::duration<double> delay_{};
  Timer timer_;
};

class ClickUIItemExpression : public Expression {
 protected:
  void ParseCfg(const Row& row) override { objName_ = row.StrPara.empty() ? "" : row.StrPara[0]; }

  bool ExeInterPret(Handle<SceneObject> screen) override {
    const Handle<SceneObject> object = FindBelow(screen, objName_);
    // FindBelow tests only the objects beneath the screen, so this also catches a screen, or a
    // parent of it, that has been switched off. A missing target doesn't stop the list: the step
    // just taps nothing.
    if (!object || !object->IsActiveInHierarchy()) return true;
    if (const Objects targets = TargetsAt(object); !targets.empty()) EventSystem::Click(Looks().Pick(targets));
    return true;
  }

  // Subclasses override this to tap something else than the object found. An empty result means no
  // tap.
  virtual Objects TargetsAt(Handle<SceneObject> object) const { return {object}; }

  std::string objName_;
};

// Reads no name, so objName_ stays empty and FindBelow returns the screen itself as the target.
class ClickUIPanelExpression : public ClickUIItemExpression {
  void ParseCfg(const Row& /*row*/) override {}
};

class RandomClickUIItemExpression : public ClickUIItemExpression {
  void ParseCfg(const Row& row) override {
    // The draw happens here, and the manager calls ParseCfg each time it hands out the step, so
    // each run may tap another name.
    if (!row.StrPara.empty()) objName_ = Looks().Pick(row.StrPara);
  }
};

class RandomClickUIChildItemExpression : public ClickUIItemExpression {
  Objects TargetsAt(Handle<SceneObject> object) const override {
    Objects children = object->Children();
    // FindBelow vouches for the parent only, so inactive children are dropped before one is drawn.
    std::erase_if(children, [](Handle<SceneObject> child) { return !child->IsActiveSelf(); });
    return children;
  }
};

class RandomClickUICompChildItemExpression : public ClickUIItemExpression {
  Objects TargetsAt(Handle<SceneObject> object) const override {
    Objects buttons;
    for (const auto effect : object->GetComponentsInChildren<ButtonEffect>())
      buttons.emplace_back(&effect->GetObject());
    return buttons;
  }
};

class RandomDoNextExpression : public Expression {
  void ParseCfg(const Row& row) override {
    if (!row.IntPara.empty()) percent_ = row.IntPara[0];
  }
  // A failed roll returns false, which makes the state skip the rest of its list.
  bool ExeInterPret(Handle<SceneObject> /*screen*/) override { return Looks().Range(0, 100) <= percent_; }

  int percent_ = 0;
};

class ToStrongExpression : public Expression {
  bool ExeInterPret(Handle<SceneObject> /*screen*/) override {
    using enum AttrType;
    constexpr int kBoost = 3000;
    for (const AttrType type : {XW, ZH, QY, JJ, ML, TZ, WK, FK}) {
      // XW gets 6000 and each of the others 3000, added anew each time the step runs.
      CurrentLife().AllAttrsCtrl.AddValue(type, type == XW ? 2 * kBoost : kBoost, "origin");
    }
    return true;
  }
};

class RandomAchieveExpression : public Expression {
  bool ExeInterPret(Handle<SceneObject> /*screen*/) override {
    auto& achievements = GetModel<AchievementModel>();
    if (!achievements.listArchive.empty()) achievements.preSelect = Looks().Pick(achievements.listArchive);
    return true;
  }
};

// After an entry it rests for a while, or a dungeon that is too hard would be tried every year.
template <cfg::FubenType kType>
class CheckIsCanEnterFuben : public ClickUIItemExpression {
  // An entry sets coolTime_ to 20. The next 20 runs outside a dungeon only count it down, and the
  // one after that asks the story again. Runs inside a dungeon don't count down. Each kType is a
  // class of its own and so has its own rest.
  bool ExeInterPret(Handle<SceneObject> screen) override {
    constexpr int kRest = 20;
    const PlotManager& story = PlotManager::Instance();
    if (coolTime_ > 0 && !story.IsInFuBen()) {
      --coolTime_;
      return true;
    }
    if (story.CheckIsCanEnterFuben(kType) <= 0) return true;
    coolTime_ = kRest;
    ClickUIItemExpression::ExeInterPret(screen);
    // False ends the list here, so the steps after this one run only when no entry was tried.
    return false;
  }

  int coolTime_ = 0;
};

template <class T>
std::unique_ptr<Expression> Make() {
  return std::make_unique<T>();
}

// Matches the TypeName of a row to a plain function that makes the object. A new kind of step
// needs a line here, or its rows throw when they are first asked for.
constexpr std::pair<std::string_view, std::unique_ptr<Expression> (*)()> kTypes[] = {
    {"DelayExpression", Make<DelayExpression>},
    {"ClickUIItemExpression", Make<ClickUIItemExpression>},
    {"ClickUIPanelExpression", Make<ClickUIPanelExpression>},
    {"RandomClickUIItemExpression", Make<RandomClickUIItemExpression>},
    {"RandomClickUIChildItemExpression", Make<RandomClickUIChildItemExpression>},
    {"RandomClickUICompChildItemExpression", Make<RandomClickUICompChildItemExpression>},
    // A row has no way to give these two a body.
    {"RepetitionExpression", Make<Expression>},
    {"SequenceExpression", Make<Expression>},
    {"RandomDoNextExpression", Make<RandomDoNextExpression>},
    {"ToStrongExpression", Make<ToStrongExpression>},
    {"RandomAchieveExpression", Make<RandomAchieveExpression>},
    {"CheckIsCanEnterDJFuben", Make<CheckIsCanEnterFuben<cfg::FubenType::DJ>>},
    {"CheckIsCanEnterFLFuben", Make<CheckIsCanEnterFuben<cfg::FubenType::FL>>},
    {"CheckIsCanEnterGFFuben", Make<CheckIsCanEnterFuben<cfg::FubenType::GF>>},
    {"CheckIsCanEnterZFFuben", Make<CheckIsCanEnterFuben<cfg::FubenType::ZF>>},
};

std::unique_ptr<Expression> CreateExpression(std::string_view typeName) {
  for (const auto& [name, make] : kTypes) {
    if (name == typeName) return make();
  }
  throw std::invalid_argument(fmt::format("the bot has no step of type {}", typeName));
}

}  // namespace

// The returned object is set up for this row only until the next call for a row of the same type,
// which overwrites its parameters. Fetch a step right before running it, and don't keep several at
// once.
Expression& ExpressionManager::GetExpressionByCfgID(int id) {
  const Row& row = ConfigManager::Tables().Expression.Get(id);
  std::unique_ptr<Expression>& expression = byType_[row.TypeName];
  if (!expression) expression = CreateExpression(row.TypeName);
  expression->ParseCfg(row);
  return *expression;
}

}  // namespace Game
