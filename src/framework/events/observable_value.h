// A value that tells its handlers when it changes. Handing it out as IReadonlyObservableValue allows only watching.
#pragma once

#include "framework/events/event_field.h"

namespace Tavix {

template <class T>
class IReadonlyObservableValue {
 public:
  using Handler = Action<const T&>;

  virtual ~IReadonlyObservableValue() = default;
  virtual T Value() const = 0;
  virtual IUnregister Register(Handler onValueChanged) = 0;
  // Calls the handler with the stored value first.
  virtual IUnregister RegisterWithInitValue(Handler onValueChanged) = 0;
  virtual void Unregister(const Handler& onValueChanged) = 0;
};

template <class T>
class IObservableValue : public IReadonlyObservableValue<T> {
 public:
  // Notifies unless the value is equal to the stored one.
  virtual void Set(const T& newValue) = 0;
  virtual void SetValueWithoutEvent(const T& newValue) = 0;
};

template <class T>
class ObservableValue : public IObservableValue<T> {
 public:
  using Handler = Action<const T&>;

  explicit ObservableValue(T defaultValue = {}) : value_(std::move(defaultValue)) {}

  T Value() const final { return GetValue(); }
  operator T() const { return Value(); }
  std::string ToString() const { return fmt::to_string(Value()); }

  void Set(const T& newValue) final {
    if (newValue == value_) return;
    SetValue(newValue);
    onValueChanged_.Trigger(newValue);
  }
  void SetValueWithoutEvent(const T& newValue) final { value_ = newValue; }

  IUnregister Register(Handler onValueChanged) final { return onValueChanged_.Register(std::move(onValueChanged)); }
  IUnregister RegisterWithInitValue(Handler onValueChanged) final {
    onValueChanged(value_);
    return Register(std::move(onValueChanged));
  }
  void Unregister(const Handler& onValueChanged) final { onValueChanged_.Unregister(onValueChanged); }

 protected:
  virtual void SetValue(const T& newValue) { value_ = newValue; }
  virtual T GetValue() const { return value_; }

 private:
  T value_;
  EventField<T> onValueChanged_;
};

}  // namespace Tavix
