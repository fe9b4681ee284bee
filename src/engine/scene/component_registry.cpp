/*
 * Keeps one shared map from simple class names to component types, which Add fills and Find
 * searches, answering null for an unknown name.
 */
#include "engine/scene/component_registry.h"

#include <fmt/format.h>

#include <unordered_map>

#include "engine/core/global.h"

namespace Engine::ComponentRegistry {
namespace {

struct Types {
  std::unordered_map<std::string_view, const ComponentType*> byName;
};

}  // namespace

void Add(const ComponentType& type) {
  // try_emplace keeps an earlier entry, so a different id here means that another class took the
  // name first.
  const TypeId known = Global<Types>().byName.try_emplace(type.id.Name(), &type).first->second->id;
  if (known != type.id) {
    throw std::logic_error(fmt::format("{} and {} share one name", known.FullName(), type.id.FullName()));
  }
}

const ComponentType* Find(std::string_view name) {
  const auto& types = Global<Types>().byName;
  const auto entry = types.find(name);
  return entry == types.end() ? nullptr : entry->second;
}

}  // namespace Engine::ComponentRegistry
