// The views that can be opened. Each is registered in one line, which also registers its controller:
//
//   RegisterView<BagView>();
//   RegisterView<ItemView>(ItemViewParam{.itemId = 10008});
//   RegisterView<ShopView>([] { StockTheShop(); OpenView<ShopView>(); });
//
// The argument is the view's sample, by which the screen audit opens it: a parameter record, or a function.
#pragma once

#include <span>
#include <string>

#include "engine/scene/component_registry.h"
#include "ui/core/views.h"

namespace Tavix {

struct UIViewInfo {
  TypeId type;
  std::string name;
  std::string path;  // address of the template
  Handle<UIView> (*make)();
  Action<> openSample;
};

namespace ViewRegistry {

// Registering a type again replaces its entry.
void Add(UIViewInfo info);

std::span<const UIViewInfo> All();
const UIViewInfo* Find(TypeId type);
const UIViewInfo* Find(std::string_view name);

}  // namespace ViewRegistry

template <std::derived_from<UIView> T>
void RegisterView(Action<> openSample) {
  ComponentRegistry::Register<typename T::ControllerType>();
  const std::string name(TypeId::Of<T>().Name());
  ViewRegistry::Add(
      {TypeId::Of<T>(), name, name, []() -> Handle<UIView> { return MakeObject<T>(); }, std::move(openSample)});
}

template <std::derived_from<UIView> T>
void RegisterView(typename T::ParamType sample = {}) {
  RegisterView<T>(Action<>([sample] { OpenView<T>(sample); }));
}

}  // namespace Tavix
