// The bytes of a file as an asset: the table pack, a settings file, a text.
#pragma once

#include <string>
#include <string_view>

#include "engine/assets/asset_index.h"
#include "engine/core/data_node.h"
#include "engine/core/object.h"

namespace Engine {

class TextAsset : public Object {
 public:
  explicit TextAsset(const AssetFile& file) : fileName_(file.name), text_(file.Read()) {}

  // From the data folder itself, "settings", "texts" or "theme".
  static Handle<TextAsset> LoadAsset(std::string_view address);

  const std::string& Text() const { return text_; }
  DataNode ParseYaml() const { return DataNode::Parse(text_, fileName_); }

 private:
  std::string fileName_;
  std::string text_;
};

}  // namespace Engine
