/*
 * Carries components through their life and calls their hooks. Create, SetEnabled and Dismantle
 * all go through RefreshAwake, which works out `awake_` and queues a component that wakes before
 * its first start. The scheduler starts it in the Start phase and puts it on all three tick lists,
 * and it drops out of those whose default hook it keeps.
 */
#include "engine/scene/component.h"

#include <array>

#include "engine/core/frame_loop.h"
#include "engine/core/global.h"
#include "engine/core/runtime.h"

namespace Engine {

// Calls the components' start, tick and application hooks.
class ComponentScheduler {
 public:
  ComponentScheduler() {
    FrameLoop::AddHook(Phase::Start, [this] { StartPending(); });
    FrameLoop::AddHook(Phase::FixedStep, [this] { RunTick(Component::kFixedStep, &Component::OnFixedStep); });
    FrameLoop::AddHook(Phase::Update, [this] { RunTick(Component::kUpdate, &Component::OnUpdate); });
    FrameLoop::AddHook(Phase::LateUpdate, [this] { RunTick(Component::kLateUpdate, &Component::OnLateUpdate); });
    Application::OnQuit().Add([] { TellAll(&Component::OnApplicationQuit); });
    Application::OnPause().Add([](bool paused) { TellAll(&Component::OnApplicationPause, paused); });
    Application::OnFocus().Add([](bool focused) { TellAll(&Component::OnApplicationFocus, focused); });
  }

  void StartNextFrame(Component& component) { pending_.emplace_back(&component); }

 private:
  void StartPending() {
    // Emptying the queue first means that a component woken by an OnStart below waits for the next
    // frame, and that the list being walked does not change.
    for (const Handle<Component>& component : std::exchange(pending_, {})) {
      // One that is no longer awake stays unstarted and is queued again on waking; one queued
      // twice starts once.
      if (!component || !component->awake_ || std::exchange(component->started_, true)) continue;
      for (auto& list : ticking_) list.push_back(component);
      Guard([&] { component->OnStart(); });
    }
  }

  void RunTick(Component::Tick tick, void (Component::*hook)()) {
    for (const Handle<Component>& handle : ticking_[tick]) {
      Component* component = handle.Get();
      if (component && component->awake_) Guard([&] { (component->*hook)(); });
    }
    // The default OnUpdate sets bit 1 (value 2), so such a component is called once from that list
    // and then leaves it. Dead handles go too.
    std::erase_if(ticking_[tick], [tick](const Handle<Component>& component) {
      return !component || (component->unwantedTicks_ & 1U << tick) != 0;
    });
  }

  template <class... Args>
  static void TellAll(void (Component::*hook)(Args...), Args... args) {
    for (const Handle<SceneObject>& root : std::vector(SceneObject::Roots())) {
      if (!root) continue;
      for (const Handle<Component>& component : root->GetComponentsInChildren<Component>()) {
        if (component) Guard([&] { (component.Get()->*hook)(args...); });
      }
    }
  }

  std::vector<Handle<Component>> pending_;
  std::array<std::vector<Handle<Component>>, 3> ticking_;
};

void Component::SetEnabled(bool enabled) {
  if (std::exchange(enabled_, enabled) != enabled) RefreshAwake();
}

Timer Component::StartTimer(double duration, Action<> onComplete, TimerOptions options) {
  options.owner = WatchLife();
  return Timer::Start(duration, std::move(onComplete), std::move(options));
}

void Component::Invoke(std::string name, double delay, Action<> call) {
  // Even a call with no delay waits for the next frame.
  constexpr double kShortestDelay = 1e-4;
  // Ended calls are cleared here, as CancelInvoke leaves its entries in place.
  std::erase_if(delayedCalls_, [](const auto& entry) { return !entry.second.IsRunning(); });
  delayedCalls_.emplace_back(std::move(name), StartTimer(std::max(delay, kShortestDelay), std::move(call)));
}

void Component::CancelInvoke(std::string_view name) {
  for (const auto& [callName, timer] : delayedCalls_) {
    if (callName == name) timer.Cancel();
  }
}

void Component::Create() {
  if (IsBeingDestroyed() || std::exchange(created_, true)) return;
  Guard([this] { OnCreated(); });
  RefreshAwake();
}

void Component::RefreshAwake() {
  const bool awake = created_ && enabled_ && !IsBeingDestroyed() && object_->IsActiveInHierarchy();
  // The new state is stored before a hook runs, so a hook that calls SetEnabled is compared
  // against it.
  if (std::exchange(awake_, awake) == awake) return;
  SceneObject::NoteVisibleChange();
  if (awake && !started_) Global<ComponentScheduler>().StartNextFrame(*this);
  Guard([&] { awake ? OnEnabled() : OnDisabled(); });
}

void Component::Dismantle() {
  // Once IsBeingDestroyed() holds, this sends OnDisabled to an awake component ahead of
  // OnDestroyed.
  RefreshAwake();
  if (created_) Guard([this] { OnDestroyed(); });
  routines_.End();
  std::erase(object_->components_, Handle<Component>(this));
}

}  // namespace Engine
