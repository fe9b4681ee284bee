// The container in which a root class registers every model, system and utility, and from which all code gets them:
//
//   GetSystem<MallSystem>().Buy(id);
#pragma once

#include <concepts>
#include <functional>
#include <vector>

#include "framework/architecture/roles.h"
#include "framework/architecture/type_map.h"
#include "framework/events/event_bus.h"

namespace Tavix {

class IArchitecture {
 public:
  virtual ~IArchitecture() = default;

  // The root whose build began last in this run, or nullptr.
  static IArchitecture* Current();

  // During the build a member waits for its Init; afterwards it gets it at once.
  template <std::derived_from<ISystem> T>
  void RegisterSystem(std::shared_ptr<T> system = std::make_shared<T>()) {
    container_.Register(system);
    Link(std::move(system), systems_);
  }
  template <std::derived_from<IModel> T>
  void RegisterModel(std::shared_ptr<T> model = std::make_shared<T>()) {
    container_.Register(model);
    Link(std::move(model), models_);
  }
  template <std::derived_from<IUtility> T>
  void RegisterUtility(std::shared_ptr<T> utility = std::make_shared<T>()) {
    container_.Register(std::move(utility));
  }

  // Each gives nullptr unless something was registered under exactly that type.
  template <std::derived_from<ISystem> T>
  T* GetSystem() const {
    return container_.Get<T>();
  }
  template <std::derived_from<IModel> T>
  T* GetModel() const {
    return container_.Get<T>();
  }
  template <std::derived_from<IUtility> T>
  T* GetUtility() const {
    return container_.Get<T>();
  }

  template <class T>
  void SendCommand(T&& command = T()) {
    ExecuteCommand(command);
  }
  template <class T>
  auto SendQuery(T&& query) {
    std::optional<decltype(query.Execute())> result;
    ExecuteQuery(query, [&] { result = query.Execute(); });
    return std::move(result).value();
  }

  // The container's own channel, which has nothing to do with the game's bus.
  template <class T>
  void SendEvent(const T& e) const {
    eventSystem_.Send(e);
  }
  template <class T>
  void SendEvent() const {
    eventSystem_.Send<T>();
  }
  template <class T>
  IUnregister RegisterEvent(Action<const T&> handler) {
    return eventSystem_.Register<T>(std::move(handler));
  }
  template <class T>
  void UnregisterEvent(Action<const T&> handler) {
    eventSystem_.Unregister<T>(std::move(handler));
  }

 protected:
  // The root registers its members here.
  virtual void Init() = 0;
  virtual void ExecuteCommand(ICommand& command);
  // `execute` runs the query and keeps its result for the sender.
  virtual void ExecuteQuery(QueryBase& query, const std::function<void()>& execute);

  // Works the first time only, also when that failed or is still going on.
  void MakeSureArchitecture(const std::function<void()>& patch);

 private:
  using Queue = std::vector<std::shared_ptr<ArchitectureMember>>;

  void Link(std::shared_ptr<ArchitectureMember> member, Queue& queue);

  TypeMap container_;
  EventBus eventSystem_;
  Queue models_;
  Queue systems_;
  bool buildBegun_ = false;
  bool hasInit_ = false;
  Lifetime life_;
};

// The base of the root class T.
template <class T>
class Architecture : public IArchitecture {
 public:
  // The run's one T, built by the first call.
  static IArchitecture& Interface() {
    T& root = Global<T>();
    root.MakeSureArchitecture([&root] { OnRegisterPatch()(root); });
    return root;
  }

  // Runs between the root's Init and its members', so a test can replace one.
  static Action<T&>& OnRegisterPatch() { return Global<Patch>().action; }

 private:
  struct Patch {
    Action<T&> action;
  };
};

[[noreturn]] void ThrowNotRegistered(TypeId type);

// Lookups in the current root. The Find forms give nullptr for a type that is not registered; the Get forms throw.

template <class T>
T* FindSystem() {
  const IArchitecture* root = IArchitecture::Current();
  return root ? root->GetSystem<T>() : nullptr;
}

template <class T>
T* FindModel() {
  const IArchitecture* root = IArchitecture::Current();
  return root ? root->GetModel<T>() : nullptr;
}

template <class T>
T* FindUtility() {
  const IArchitecture* root = IArchitecture::Current();
  return root ? root->GetUtility<T>() : nullptr;
}

template <class T>
T& RequireRegistered(T* member) {
  if (!member) ThrowNotRegistered(TypeId::Of<T>());
  return *member;
}

template <class T>
T& GetSystem() {
  return RequireRegistered(FindSystem<T>());
}

template <class T>
T& GetModel() {
  return RequireRegistered(FindModel<T>());
}

template <class T>
T& GetUtility() {
  return RequireRegistered(FindUtility<T>());
}

}  // namespace Tavix
