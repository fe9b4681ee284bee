/*
 * Keeps the view records in one global list, searched from the front by type or by name.
 */
#include "ui/core/view_registry.h"

#include "engine/core/global.h"

namespace Tavix::ViewRegistry {
namespace {

struct Registry {
  std::vector<UIViewInfo> views;
};

template <class Key, class Member>
UIViewInfo* FindBy(Member member, const Key& key) {
  auto& views = Global<Registry>().views;
  const auto found = std::ranges::find(views, key, member);
  // Points into the vector, so the result holds only until an Add makes the list grow.
  return found == views.end() ? nullptr : &*found;
}

}  // namespace

void Add(UIViewInfo info) {
  // Adding a type again replaces its record in place.
  UIViewInfo* known = FindBy(&UIViewInfo::type, info.type);
  (known ? *known : Global<Registry>().views.emplace_back()) = std::move(info);
}

std::span<const UIViewInfo> All() {
  return Global<Registry>().views;
}

const UIViewInfo* Find(TypeId type) {
  return FindBy(&UIViewInfo::type, type);
}

const UIViewInfo* Find(std::string_view name) {
  return FindBy(&UIViewInfo::name, name);
}

}  // namespace Tavix::ViewRegistry
