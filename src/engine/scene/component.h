// A piece of behaviour or appearance on a scene object.
//
//   class RewardCell : public Component {
//    public:
//     Handle<Image> icon;
//     float spacing = 8;
//     MORVATH_COMPONENT(Component, icon, spacing)
//   };
//
// The listed fields are what a template can set or bind and what a copy carries over; the rest starts afresh.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/timer.h"
#include "engine/scene/component_fields.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_object.h"

// Inside a component, after its fields. A trailing underscore is not part of a field's name in templates.
#define MORVATH_COMPONENT(Base, ...)                      \
  void ListFields(::Engine::FieldList& list) override {   \
    Base::ListFields(list);                               \
    ::Engine::AddFields(list, #__VA_ARGS__, __VA_ARGS__); \
  }

namespace Engine {

class Component : public Object {
 public:
  SceneObject& GetObject() const { return *object_; }
  RectTransform& Transform() const { return object_->Transform(); }
  const std::string& Name() const { return object_->Name(); }
  const ComponentType& Type() const { return *type_; }

  // Of the scene object.
  void SetActive(bool active) const { object_->SetActive(active); }
  bool IsActiveSelf() const { return object_->IsActiveSelf(); }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return awake_; }

  template <class T>
  Handle<T> GetComponent() const {
    return object_->GetComponent<T>();
  }

  // Routines, timers and delayed calls end with the component, and go on while it is inactive.
  Task<> StartCoroutine(Routine routine) { return std::move(routine).Start(routines_.Watch()); }
  void StopAllCoroutines() { routines_.End(); }
  Timer StartTimer(double duration, Action<> onComplete, TimerOptions options = {});
  void Invoke(std::string name, double delay, Action<> call);
  void CancelInvoke(std::string_view name);

  virtual void ListFields(FieldList& /*list*/) {}

 protected:
  // An error in a hook is logged and the game goes on.

  // Inside the add, copy or instantiation, once all fields of the whole new tree are set; children before parents.
  // It runs on inactive objects too, prototypes included, so children made here are copied with a prototype.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  virtual void OnDisabled() {}
  // At the beginning of the first frame that finds the component active and enabled.
  virtual void OnStart() {}
  virtual void OnDestroyed() {}
  virtual void OnResized() {}
  // The object or one of its ancestors got another parent.
  virtual void OnParentChanged() {}
  // A direct child came, went, moved among its siblings, or was switched on or off.
  virtual void OnChildrenChanged() {}
  virtual void OnApplicationQuit() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}

 private:
  friend class SceneObject;
  friend class ComponentScheduler;

  enum Tick : uint8_t { kFixedStep, kUpdate, kLateUpdate };

  // Override these freely. The defaults take the component off the list, so only those that tick cost anything.
  virtual void OnFixedStep() { unwantedTicks_ |= 1U << kFixedStep; }
  virtual void OnUpdate() { unwantedTicks_ |= 1U << kUpdate; }
  virtual void OnLateUpdate() { unwantedTicks_ |= 1U << kLateUpdate; }

  void Create();
  void RefreshAwake();
  void Dismantle() final;

  SceneObject* object_ = nullptr;  // outlives the component
  const ComponentType* type_ = nullptr;
  Lifetime routines_;
  std::vector<std::pair<std::string, Timer>> delayedCalls_;
  bool enabled_ = true;
  bool created_ = false;
  bool awake_ = false;
  bool started_ = false;
  uint8_t unwantedTicks_ = 0;
};

}  // namespace Engine
