// A YAML document as a plain tree in which every value knows its file and line, so that errors can name them.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A fault in a data file. The message begins with "file:line: ".
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct DataNode {
  enum class Kind { Null, Scalar, List, Map };

  // Both throw DataError, also for a key that stands twice in one map.
  static DataNode Parse(std::string_view yaml, std::string fileName);
  static DataNode Load(const std::filesystem::path& file);

  bool IsNull() const { return kind == Kind::Null; }
  bool IsScalar() const { return kind == Kind::Scalar; }
  bool IsList() const { return kind == Kind::List; }
  bool IsMap() const { return kind == Kind::Map; }

  // The value of a map's key, or nullptr.
  const DataNode* Find(std::string_view wanted) const;
  DataNode* Find(std::string_view wanted);
  // Removes a map's key and answers its value.
  std::optional<DataNode> Take(std::string_view wanted);
  // Replaces the value of a map's key, or adds it at the end.
  void Set(std::string_view wanted, DataNode value);

  // These fail when the node is of another kind. Null counts as an empty text, list or map.
  const std::string& Text() const;
  const std::vector<DataNode>& Items() const;
  const std::vector<DataNode>& Entries() const;

  std::string Where() const;
  [[noreturn]] void Fail(std::string_view problem) const;

  Kind kind = Kind::Null;
  std::string key;  // under which it stands in its map
  std::string scalar;
  std::vector<DataNode> children;
  std::shared_ptr<const std::string> file;
  int line = 0;
};

}  // namespace Engine
