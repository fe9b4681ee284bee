// A callback with identity: two delegates made from the same object and member function, or from the same free
// function, are equal, so a handler is removed by making it again. A lambda equals only its own copies.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/lifetime.h"
#include "engine/core/type_id.h"

namespace Engine {

template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
  // A handler may leave out the arguments altogether, and a result that nobody wants (such as a Task) is dropped.
  template <class... F>
  static constexpr bool kAccepts = std::is_invocable_r_v<R, F..., Args...> || std::is_invocable_r_v<R, F...>;

 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}

  template <class F>
    requires(!std::same_as<F, Delegate> && !std::is_member_pointer_v<F> && kAccepts<F&>)
  Delegate(F function) {
    if constexpr (std::is_pointer_v<F> || requires { function.target_type(); }) {
      if (!function) return;
    }
    target_ = std::make_shared<Callable<F>>(std::move(function));
  }

  // When `object` is an Owner, the delegate does nothing once the owner has ended.
  template <class T, class Method>
    requires(std::is_member_function_pointer_v<Method> && kAccepts<Method, T*>)
  Delegate(T* object, Method method) : target_(std::make_shared<Member<Method>>(object, method)) {
    if constexpr (std::derived_from<T, Owner>) target_->life = object->WatchLife();
  }

  // A lambda that does nothing once `life` has ended.
  template <class F>
    requires kAccepts<F&>
  Delegate(LifeWatch life, F function) : target_(std::make_shared<Callable<F>>(std::move(function))) {
    target_->life = std::move(life);
  }

  explicit operator bool() const { return target_ && !target_->life.HasEnded(); }

  // Calling an empty delegate does nothing and gives R's default value.
  R operator()(Args... args) const {
    if (!*this) return R();
    const auto keep = target_;  // The call may overwrite this delegate.
    return keep->Call(std::forward<Args>(args)...);
  }

  bool operator==(const Delegate& other) const {
    if (target_ == other.target_) return true;
    return target_ && other.target_ && target_->Type() == other.target_->Type() && target_->Equals(*other.target_);
  }

 private:
  struct Target {
    virtual ~Target() = default;
    virtual R Call(Args... args) = 0;
    virtual TypeId Type() const = 0;
    virtual bool Equals(const Target& sameType) const = 0;
    LifeWatch life;
  };

  template <class F>
  struct Callable final : Target {
    explicit Callable(F callable) : function(std::move(callable)) {}
    R Call([[maybe_unused]] Args... args) override {
      if constexpr (std::is_invocable_v<F&, Args...>) {
        return static_cast<R>(function(std::forward<Args>(args)...));
      } else {
        return static_cast<R>(function());
      }
    }
    TypeId Type() const override { return TypeId::Of<Callable>(); }
    bool Equals([[maybe_unused]] const Target& sameType) const override {
      if constexpr (std::is_pointer_v<F>) return function == static_cast<const Callable&>(sameType).function;
      return false;
    }
    F function;
  };

  template <class Method, class Class>
  static Class* ClassOf(Method Class::*);

  template <class Method>
  struct Member final : Target {
    using Pointer = decltype(ClassOf(Method()));
    Member(Pointer target, Method member) : object(target), method(member) {}
    R Call([[maybe_unused]] Args... args) override {
      if constexpr (std::is_invocable_v<Method, Pointer, Args...>) {
        return static_cast<R>((object->*method)(std::forward<Args>(args)...));
      } else {
        return static_cast<R>((object->*method)());
      }
    }
    TypeId Type() const override { return TypeId::Of<Member>(); }
    bool Equals(const Target& sameType) const override {
      const auto& other = static_cast<const Member&>(sameType);
      return object == other.object && method == other.method;
    }
    Pointer object;
    Method method;
  };

  std::shared_ptr<Target> target_;
};

template <class... Args>
using Action = Delegate<void(Args...)>;

}  // namespace Engine
