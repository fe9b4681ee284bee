// The component types that templates may name.
#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

namespace Engine::ComponentRegistry {

// Under its simple class name. Two classes of one name are an error; registering one twice is not.
void Add(const ComponentType& type);

template <class... Components>
void Register() {
  (Add(ComponentType::Of<Components>()), ...);
}

const ComponentType* Find(std::string_view name);

}  // namespace Engine::ComponentRegistry
