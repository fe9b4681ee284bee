// Calls listeners in every frame, for code that is no component: AddUpdateListener({this, &ShopView::Tick}).
// A listener's error ends that frame's pass. A listener on a view, a component or a system ends with it.
#pragma once

#include "engine/core/event.h"
#include "framework/singleton/component_singleton.h"

namespace Tavix {

class UpdateManager : public ComponentSingleton<UpdateManager> {
 public:
  void AddUpdateListener(Action<> listener) { updateList_.Add(std::move(listener)); }
  void RemoveUpdateListener(const Action<>& listener) { updateList_.Remove(listener); }
  void AddLateUpdateListener(Action<> listener) { lateUpdateList_.Add(std::move(listener)); }
  void RemoveLateUpdateListener(const Action<>& listener) { lateUpdateList_.Remove(listener); }
  void AddFixedUpdateListener(Action<> listener) { fixedUpdateList_.Add(std::move(listener)); }
  void RemoveFixedUpdateListener(const Action<>& listener) { fixedUpdateList_.Remove(listener); }

 private:
  void OnUpdate() override { updateList_.Invoke(); }
  void OnLateUpdate() override { lateUpdateList_.Invoke(); }
  void OnFixedStep() override { fixedUpdateList_.Invoke(); }

  Event<> updateList_;
  Event<> lateUpdateList_;
  Event<> fixedUpdateList_;
};

// The same, but doing nothing once the application quits: the forms to use when closing or cleaning up.
namespace UpdateProviderExtension {

void AddUpdateListener(const Action<>& listener);
void RemoveUpdateListener(const Action<>& listener);
void AddLateUpdateListener(const Action<>& listener);
void RemoveLateUpdateListener(const Action<>& listener);
void AddFixedUpdateListener(const Action<>& listener);
void RemoveFixedUpdateListener(const Action<>& listener);

}  // namespace UpdateProviderExtension
}  // namespace Tavix
