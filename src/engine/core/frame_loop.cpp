#include "engine/core/frame_loop.h"

#include <array>
#include <deque>
#include <memory>

#include "engine/core/frame_time.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/rest.h"
#include "engine/core/wait.h"

namespace Engine::FrameLoop {
namespace {

struct Loop {
  std::array<std::deque<Action<>>, kPhaseCount> hooks;
  double fixedTime = 0;
  // Shared with each Hurry, which may outlive the run whose frames it hurried, as in a task that the runtime's end
  // destroys; it then counts down a run that is over.
  std::shared_ptr<int> hurries = std::make_shared<int>(0);
};

void Run(Phase phase) {
  // By index, because a hook may add another.
  const auto& hooks = Global<Loop>().hooks[static_cast<size_t>(phase)];
  for (size_t i = 0; i < hooks.size(); ++i) Guard(hooks[i]);
  Detail::ResumeWaiters(phase);
}

void RunFixedSteps() {
  for (double& time = Global<Loop>().fixedTime; time + Time::kFixedDelta <= Time::Game(); time += Time::kFixedDelta) {
    Run(Phase::FixedStep);
  }
}

}  // namespace

void AddHook(Phase phase, Action<> hook) {
  Global<Loop>().hooks[static_cast<size_t>(phase)].push_back(std::move(hook));
}

void Step(double realSeconds) {
  Time::Advance(realSeconds);
  for (size_t index = 0; index < kPhaseCount; ++index) {
    const auto phase = static_cast<Phase>(index);
    phase == Phase::FixedStep ? RunFixedSteps() : Run(phase);
  }
  Detail::DestroyDoomedObjects();
  Detail::TaskState::EndOrphans();
  Rest::Detail::EndFrame();
}

Hurry::Hurry() : count_(Global<Loop>().hurries) {
  ++*count_;
}

Hurry::~Hurry() {
  --*count_;
}

bool IsHurried() {
  return *Global<Loop>().hurries > 0;
}

}  // namespace Engine::FrameLoop
