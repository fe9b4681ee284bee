#include "engine/core/data_node.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <utility>

#include "engine/fs/regular_file.h"

namespace Engine {
namespace {

class Converter {
 public:
  Converter(std::string fileName, size_t sourceSize)
      : file_(std::make_shared<const std::string>(std::move(fileName))),
        nodesLeft_(sourceSize + kSmallFile),
        bytesLeft_(2 * sourceSize + kSmallFile) {}

  DataNode Convert(const YAML::Node& source, int depth) {
    DataNode node = At(source.Mark());
    if (depth > kDeepest || !Spend(nodesLeft_, 1)) Repeated(node);
    if (source.IsScalar()) {
      node.kind = DataNode::Kind::Scalar;
      node.scalar = source.Scalar();
      if (!Spend(bytesLeft_, node.scalar.size())) Repeated(node);
    } else if (source.IsSequence()) {
      node.kind = DataNode::Kind::List;
      for (const YAML::Node& item : source) node.children.push_back(Convert(item, depth + 1));
    } else if (source.IsMap()) {
      node.kind = DataNode::Kind::Map;
      for (const auto& entry : source) AddEntry(node, entry.first, Convert(entry.second, depth + 1));
    }
    return node;
  }

  DataNode At(const YAML::Mark& mark) const { return {.file = file_, .line = std::max(mark.line, 0) + 1}; }

 private:
  // Aliases let a small file describe an endless tree, each one a copy of a whole subtree. Written out, a file holds
  // no more values than bytes, and no more text than twice its bytes (an escape such as \L makes three bytes of two),
  // so the tree it gives may grow that large, and a small file by a little more, but no larger however it repeats.
  static constexpr int kDeepest = 100;
  static constexpr size_t kSmallFile = 4096;

  static bool Spend(size_t& left, size_t cost) {
    if (cost > left) return false;
    left -= cost;
    return true;
  }

  [[noreturn]] static void Repeated(const DataNode& node) { node.Fail("the data is nested or repeated without end"); }

  void AddEntry(DataNode& map, const YAML::Node& key, DataNode value) {
    value.line = key.Mark().line + 1;
    if (!key.IsScalar()) value.Fail("a key must be a plain text");
    value.key = key.Scalar();
    if (!Spend(bytesLeft_, value.key.size())) Repeated(value);
    if (map.Find(value.key)) value.Fail(fmt::format("the key '{}' stands twice", value.key));
    map.children.push_back(std::move(value));
  }

  std::shared_ptr<const std::string> file_;
  size_t nodesLeft_;
  size_t bytesLeft_;
};

}  // namespace

DataNode DataNode::Parse(std::string_view yaml, std::string fileName) {
  Converter converter(std::move(fileName), yaml.size());
  try {
    return converter.Convert(YAML::Load(std::string(yaml)), 0);
  } catch (const YAML::Exception& error) {
    converter.At(error.mark).Fail(error.msg);
  }
}

DataNode DataNode::Load(const std::filesystem::path& file) {
  // A settings file is a few lines; a pipe or a device given in its place is never waited on.
  constexpr std::size_t kMostBytes = std::size_t{1} << 20;
  std::optional<std::string> text;
  try {
    text = ReadRegularFile(file, kMostBytes);
  } catch (const std::exception& error) {
    throw DataError(error.what());  // It names the file.
  }
  if (!text) throw DataError(file.string() + ": cannot be read");
  return Parse(*text, file.string());
}

const DataNode* DataNode::Find(std::string_view wanted) const {
  if (!IsMap()) return nullptr;
  const auto entry = std::ranges::find(children, wanted, &DataNode::key);
  return entry == children.end() ? nullptr : &*entry;
}

DataNode* DataNode::Find(std::string_view wanted) {
  return const_cast<DataNode*>(std::as_const(*this).Find(wanted));
}

std::optional<DataNode> DataNode::Take(std::string_view wanted) {
  DataNode* entry = Find(wanted);
  if (!entry) return std::nullopt;
  DataNode value = std::move(*entry);
  children.erase(children.begin() + (entry - children.data()));
  return value;
}

void DataNode::Set(std::string_view wanted, DataNode value) {
  value.key = wanted;
  DataNode* entry = Find(wanted);
  (entry ? *entry : children.emplace_back()) = std::move(value);
}

const std::string& DataNode::Text() const {
  if (!IsScalar() && !IsNull()) Fail("a single value is expected here");
  return scalar;
}

const std::vector<DataNode>& DataNode::Items() const {
  if (!IsList() && !IsNull()) Fail("a list is expected here");
  return children;
}

const std::vector<DataNode>& DataNode::Entries() const {
  if (!IsMap() && !IsNull()) Fail("keys and values are expected here");
  return children;
}

std::string DataNode::Where() const {
  return fmt::format("{}:{}", file ? *file : "?", line);
}

void DataNode::Fail(std::string_view problem) const {
  throw DataError(fmt::format("{}: {}", Where(), problem));
}

}  // namespace Engine
