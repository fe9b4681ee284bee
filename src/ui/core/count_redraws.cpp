/*
 * Queues redraws and runs them in the frame's last step, unless a hold is in force. The action
 * that Later returns shares one flag among its copies, which keeps a redraw from being queued
 * twice. Hold and Release only change a count, so the queue waits for the next last step even
 * after the final release.
 */
#include "ui/core/count_redraws.h"

#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/global.h"
#include "engine/core/log.h"

namespace Tavix::CountRedraws {
namespace {

struct Asked {
  Action<> redraw;
  bool isAsked = false;
};

struct Queue {
  Queue() {
    FrameLoop::AddHook(Phase::LastStep, [this] { RunIfFree(); });
  }

  void RunIfFree() {
    if (holds > 0 || asked.empty()) return;
    // The list is swapped out and the flag cleared before the redraw runs, so a redraw can ask
    // again and is then queued for a later run.
    for (const std::shared_ptr<Asked>& each : std::exchange(asked, {})) {
      each->isAsked = false;
      Guard(each->redraw);
    }
  }

  int holds = 0;
  std::vector<std::shared_ptr<Asked>> asked;
};

}  // namespace

void Hold() {
  ++Global<Queue>().holds;
}

void Release() {
  // The run may be ending, and its queue gone with it.
  if (Queue* queue = ExistingGlobal<Queue>(); queue && queue->holds > 0) --queue->holds;
}

Action<> Later(Action<> redraw) {
  auto asked = std::make_shared<Asked>(Asked{std::move(redraw)});
  return [asked] {
    if (std::exchange(asked->isAsked, true)) return;
    Global<Queue>().asked.push_back(asked);
  };
}

}  // namespace Tavix::CountRedraws
