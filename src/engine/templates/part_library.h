// The reusable parts and the constants that templates are made of. docs/templates.md describes the format.
#pragma once

#include <map>
#include <string>

#include "engine/core/data_node.h"

namespace Engine {

class AssetIndex;

class PartLibrary {
 public:
  // What the files of the "theme" folder declare.
  static const PartLibrary& Theme();

  // Names that this library lacks are looked up in `fallback`, which must outlive it.
  explicit PartLibrary(const PartLibrary* fallback = nullptr) : fallback_(fallback) {}

  // Takes what the files of the "theme" folder among `files` declare.
  void TakeTheme(const AssetIndex& files);
  // Moves the "constants" and "parts" of `document` into the library. A name declared twice is an error.
  void TakeDeclarations(DataNode& document);

  const DataNode* FindPart(std::string_view name) const { return Find(&PartLibrary::parts_, name); }
  const DataNode* FindConstant(std::string_view name) const { return Find(&PartLibrary::constants_, name); }

 private:
  using Table = std::map<std::string, DataNode, std::less<>>;

  void Take(DataNode& document, std::string_view key, Table PartLibrary::* table);
  const DataNode* Find(Table PartLibrary::* table, std::string_view name) const;

  const PartLibrary* fallback_;
  Table parts_;
  Table constants_;
};

}  // namespace Engine
