/*
 * Collects named parts and constants from documents into two maps, and looks a name up first in
 * the library's own map and then along the chain of fallbacks.
 */
#include "engine/templates/part_library.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/global.h"

namespace Engine {
namespace {

struct LoadedTheme {
  LoadedTheme() { library.TakeTheme(Assets::Index()); }

  PartLibrary library;
};

}  // namespace

const PartLibrary& PartLibrary::Theme() {
  return Global<LoadedTheme>().library;
}

void PartLibrary::TakeTheme(const AssetIndex& files) {
  for (const AssetFile& file : files.FilesUnder("theme/")) {
    DataNode document = files.ReadData(file);
    TakeDeclarations(document);
    // TakeDeclarations has removed the two known sections, so whatever is left is an error.
    for (const DataNode& entry : document.Entries()) entry.Fail("a theme file holds only 'constants' and 'parts'");
  }
}

void PartLibrary::TakeDeclarations(DataNode& document) {
  Take(document, "constants", &PartLibrary::constants_);
  Take(document, "parts", &PartLibrary::parts_);
}

void PartLibrary::Take(DataNode& document, std::string_view key, Table PartLibrary::* table) {
  const std::optional<DataNode> section = document.Take(key);
  if (!section) return;
  for (const DataNode& entry : section->Entries()) {
    // Only the library's own table is checked, so a template may declare a name that the theme has
    // too, and its own entry then hides the theme's.
    const auto [known, added] = (this->*table).try_emplace(entry.key, entry);
    if (!added) entry.Fail(fmt::format("'{}' is already declared at {}", entry.key, known->second.Where()));
  }
}

const DataNode* PartLibrary::Find(Table PartLibrary::* table, std::string_view name) const {
  const auto entry = (this->*table).find(name);
  if (entry != (this->*table).end()) return &entry->second;
  return fallback_ ? fallback_->Find(table, name) : nullptr;
}

}  // namespace Engine
