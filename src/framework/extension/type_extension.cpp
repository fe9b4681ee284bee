/*
 * Answers questions about types from the run's registry, which it reads anew on each call. The
 * listing queries pass a condition to Scan and so share its order, module by module, while
 * questions about ancestry walk the base links. Nothing is cached here, so a type must be
 * registered before the query that is to find it.
 */
#include "framework/extension/type_extension.h"

#include <fmt/format.h>

#include <stdexcept>

#include "framework/extension/collection_extension.h"

namespace Tavix::TypeExtension {
namespace {

const TypeRegistry& Registry() {
  return Global<TypeRegistry>();
}

std::vector<TypeId> Scan(auto passes) {
  std::vector<TypeId> types;
  for (const TypeInfo* type : Registry().InScanOrder()) {
    if (passes(*type)) types.push_back(type->id);
  }
  return types;
}

bool IsGeneric(TypeId type) {
  return type.FullName().ends_with('>');
}

// Cuts at the first '<', so that "Pool<Handle<int>>" gives "Pool" and two instances of one
// template compare equal. A plain class keeps its full name.
std::string_view DefinitionName(TypeId type) {
  return IsGeneric(type) ? type.FullName().substr(0, type.FullName().find('<')) : type.FullName();
}

// The walk starts at the base, so a type is not its own subclass.
bool IsProperSubclass(const TypeInfo& type, TypeId base) {
  return ICollectionExtension::Contains(Registry().Lineage(type.base), base);
}

}  // namespace

const std::any* FindAttribute(TypeId type, const std::type_info& kind) {
  const auto isKind = [&](const std::any& attribute) { return attribute.type() == kind; };
  // Ends at a type without a registered base. Markers are counted for one type at a time, so the
  // same kind on a type and on its base is no error: the nearer one hides the other.
  for (const TypeInfo* info = Registry().Find(type); info; info = Registry().Find(info->base)) {
    const auto count = std::ranges::count_if(info->attributes, isKind);
    if (count > 1) throw std::logic_error(fmt::format("{} has the same marker more than once", info->id.FullName()));
    if (count == 1) return &*std::ranges::find_if(info->attributes, isKind);
  }
  return nullptr;
}

std::vector<TypeId> GetTypesInAssemblies() {
  return Scan([](const TypeInfo&) { return true; });
}

std::vector<TypeId> GetSubTypesInAssemblies(TypeId type) {
  return Scan([&](const TypeInfo& candidate) { return IsProperSubclass(candidate, type); });
}

std::vector<TypeId> GetAllChildClasses(TypeId type, bool allowAbstract, bool ignoreObsolete) {
  return Scan([&](const TypeInfo& candidate) {
    // A template is matched by its definition's name, which its own instances meet as well; a
    // plain class is matched by identity and leaves itself out.
    const bool isChild = IsGeneric(type) ? IsSubclassOfGeneric(candidate.id, type) : IsProperSubclass(candidate, type);
    return isChild && candidate.isVisible && (allowAbstract || !candidate.isAbstract) &&
           !(ignoreObsolete && candidate.isObsolete);
  });
}

bool IsSubclassOfGeneric(TypeId type, TypeId generic) {
  return std::ranges::count(Registry().Lineage(type), DefinitionName(generic), DefinitionName) > 0;
}

TypeId GetType(std::string_view assemblyFullname, std::string_view typeFullname) {
  // A module is known only through its types, so an empty scan means that nobody registered it.
  const auto types = Scan([&](const TypeInfo& type) { return type.module == assemblyFullname; });
  if (types.empty()) throw std::logic_error(fmt::format("There is no module '{}'", assemblyFullname));
  const auto found = std::ranges::find(types, typeFullname, &TypeId::FullName);
  return found == types.end() ? TypeId() : *found;
}

}  // namespace Tavix::TypeExtension
