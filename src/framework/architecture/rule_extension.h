// The container's operations as each role may use them, on the container that the role belongs to.
#pragma once

#include "framework/architecture/architecture.h"

namespace Tavix {

namespace CanGetSystemExtension {
// T is named by the caller while the type of self is deduced, so a call from a class without the
// role fails to compile.
template <class T>
T* GetSystem(const std::derived_from<ICanGetSystem> auto& self) {
  // `template` is needed because the type of self is a template parameter. Without it, the `<`
  // would be read as less-than.
  return self.GetArchitecture()->template GetSystem<T>();
}
}  // namespace CanGetSystemExtension

namespace CanGetModelExtension {
template <class T>
T* GetModel(const std::derived_from<ICanGetModel> auto& self) {
  return self.GetArchitecture()->template GetModel<T>();
}
}  // namespace CanGetModelExtension

namespace CanGetUtilityExtension {
template <class T>
T* GetUtility(const std::derived_from<ICanGetUtility> auto& self) {
  return self.GetArchitecture()->template GetUtility<T>();
}
}  // namespace CanGetUtilityExtension

namespace CanRegisterEventExtension {
// T has to be named when the handler is a lambda, because a lambda gives nothing to deduce it
// from.
template <class T>
IUnregister RegisterEvent(const std::derived_from<ICanRegisterEvent> auto& self, Action<const T&> handler) {
  return self.GetArchitecture()->template RegisterEvent<T>(std::move(handler));
}

template <class T>
void UnregisterEvent(const std::derived_from<ICanRegisterEvent> auto& self, Action<const T&> handler) {
  self.GetArchitecture()->template UnregisterEvent<T>(std::move(handler));
}
}  // namespace CanRegisterEventExtension

namespace CanSendEventExtension {
// T is deduced from `e`. When `e` is left out, T has to be named and an event made from empty
// braces is sent.
template <class T>
void SendEvent(const std::derived_from<ICanSendEvent> auto& self, const T& e = {}) {
  self.GetArchitecture()->SendEvent(e);
}
}  // namespace CanSendEventExtension

namespace CanSendCommandExtension {
template <class T>
void SendCommand(const std::derived_from<ICanSendCommand> auto& self, T&& command = T()) {
  // A named parameter is an lvalue, so the container gets an lvalue even when the caller passed a
  // temporary.
  self.GetArchitecture()->SendCommand(command);
}
}  // namespace CanSendCommandExtension

namespace CanSendQueryExtension {
auto SendQuery(const std::derived_from<ICanSendQuery> auto& self, auto&& query) {
  // Plain `auto` drops references, so a result that the container returns by reference reaches the
  // caller as a copy.
  return self.GetArchitecture()->SendQuery(query);
}
}  // namespace CanSendQueryExtension

}  // namespace Tavix
