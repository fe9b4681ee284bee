// Plain objects that exist once. Any thread may ask for one; it is made once, under a lock.
#pragma once

#include <mutex>

#include "engine/core/global.h"
#include "framework/singleton/singleton_creator.h"

namespace Tavix {

// Holds the instance of an ISingleton that cannot derive from Singleton.
template <class T>
class SingletonProperty {
 public:
  static T& Instance() {
    const std::scoped_lock lock(Lock());
    auto& instance = Global<SingletonProperty>().instance_;
    if (!instance) SingletonCreator::CreateSingleton(instance);
    return *instance;
  }

  // The next Instance makes a new object. The old one lasts the run, since references to it may still be in use.
  static void Dispose() {
    const std::scoped_lock lock(Lock());
    SingletonProperty& self = Global<SingletonProperty>();
    self.disposed_.push_back(std::move(self.instance_));
  }

 private:
  static std::recursive_mutex& Lock() {
    static std::recursive_mutex mutex;
    return mutex;
  }

  std::unique_ptr<T> instance_;
  std::vector<std::unique_ptr<T>> disposed_;
};

template <class T>
class Singleton : public ISingleton {
 public:
  static T& Instance() { return SingletonProperty<T>::Instance(); }
  virtual void Dispose() { SingletonProperty<T>::Dispose(); }
};

}  // namespace Tavix
