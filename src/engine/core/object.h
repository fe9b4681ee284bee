// Things that the engine owns (scene objects, components, assets) and the weak handles by which everyone holds them.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/looks.h"
#include "engine/core/type_id.h"

namespace Engine {

class Object;

// Thrown on using a handle that is empty or whose object is destroyed.
class NullReferenceError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

namespace Detail {

// Generations are never reused, also not by a later run, so a stale handle can never come back to life.
struct ObjectId {
  uint32_t slot = 0;
  uint32_t generation = 0;
  auto operator<=>(const ObjectId&) const = default;
};

struct ObjectSlot {
  std::unique_ptr<Object> object;
  uint32_t generation = 0;
};

extern std::vector<ObjectSlot> objectSlots;

[[noreturn]] void ThrowNullReference(TypeId type);
void Adopt(std::unique_ptr<Object> object);
void DestroyDoomedObjects();
void DestroyAllObjects();

}  // namespace Detail

class Object : public Owner, public DrawsLooks {
 public:
  virtual ~Object() = default;
  Detail::ObjectId Id() const { return id_; }

  // True from the moment destruction begins, while the object's own hooks still run.
  bool IsBeingDestroyed() const { return beingDestroyed_; }

 protected:
  Object() = default;

 private:
  friend void Detail::Adopt(std::unique_ptr<Object>);
  friend void DestroyObjectNow(Object&);

  // The last call before every handle to this object turns null.
  virtual void Dismantle() {}

  Detail::ObjectId id_;
  bool beingDestroyed_ = false;
};

// A weak reference: it tests as null once its object is destroyed, and throws when used dead.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : id_(object ? object->Id() : Detail::ObjectId{}) {}
  template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>)
  Handle(const Handle<U>& other) : id_(other.Id()) {}

  explicit operator bool() const {
    return id_.generation != 0 && Detail::objectSlots[id_.slot].generation == id_.generation;
  }

  // The object or nullptr, to use at once and never to keep.
  T* Get() const { return *this ? static_cast<T*>(Detail::objectSlots[id_.slot].object.get()) : nullptr; }

  T* operator->() const {
    T* object = Get();
    if (!object) Detail::ThrowNullReference(TypeId::Of<T>());
    return object;
  }
  T& operator*() const { return *operator->(); }

  // Null unless the object is a U.
  template <class U>
  Handle<U> As() const {
    return GetAs<U>();
  }
  template <class U>
  U* GetAs() const {
    return dynamic_cast<U*>(Get());
  }

  // Identity outlasts the object, so a handle is a sound map key.
  Detail::ObjectId Id() const { return id_; }
  auto operator<=>(const Handle&) const = default;
  bool operator==(const Handle&) const = default;
  bool operator==(std::nullptr_t) const { return !*this; }

 private:
  Detail::ObjectId id_;
};

// A reference that a template may leave unbound.
template <class T>
class OptionalHandle : public Handle<T> {
 public:
  using Handle<T>::Handle;
  OptionalHandle(const Handle<T>& handle) : Handle<T>(handle) {}
};

// Makes an object that lives until it is destroyed or the run ends. Its constructor cannot take handles to itself yet.
template <std::derived_from<Object> T, class... Args>
Handle<T> MakeObject(Args&&... args) {
  auto object = std::make_unique<T>(std::forward<Args>(args)...);
  T* made = object.get();
  Detail::Adopt(std::move(object));
  return made;
}

// Destroys at the end of the frame in which `delay` seconds of game time have passed. Until then the object is still
// counted and found. A null handle is ignored.
void Destroy(Handle<Object> object, float delay = 0);

// Destroys at once. The memory stays until the frame's end, so a member function that is running may return safely.
void DestroyImmediate(Handle<Object> object);

}  // namespace Engine

template <class T>
struct std::hash<Engine::Handle<T>> {
  size_t operator()(const Engine::Handle<T>& handle) const { return handle.Id().generation; }
};
