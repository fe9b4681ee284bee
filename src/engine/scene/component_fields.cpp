/*
 * Lists a field under the next name taken from `names`, so `spacing_` is entered as `spacing`.
 */
#include "engine/scene/component_fields.h"

namespace Engine {

void Detail::AddField(FieldList& list, std::string_view& names, void* address, const FieldType* type) {
  std::string_view name = TakeName(names);
  if (name.ends_with('_')) name.remove_suffix(1);
  list.push_back({name, address, type});
}

}  // namespace Engine
