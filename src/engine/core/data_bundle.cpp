/*
 * Packs parsed trees into one string and reads them back one at a time. Pack writes the format
 * mark and then, for each file, its name, the fingerprint of its text and its tree with the length
 * in front. The constructor just notes where each tree lies, and Find decodes the wanted one on
 * each call. Damage is thrown as Damaged inside and comes out as an empty bundle or an empty
 * result.
 */
#include "engine/core/data_bundle.h"

#include <cstring>
#include <memory>

namespace Engine {
namespace {

constexpr std::string_view kMagic = DataBundle::kFormat;
// As deep as a parsed file may be.
constexpr int kDeepest = 100;

// FNV-1a: quick, and a clash could only bring back a tree of the game's own data.
uint64_t Fingerprint(std::string_view text) {
  constexpr uint64_t kOffset = 14695981039346656037ULL;
  constexpr uint64_t kPrime = 1099511628211ULL;
  uint64_t hash = kOffset;
  for (const char letter : text) hash = (hash ^ static_cast<unsigned char>(letter)) * kPrime;
  return hash;
}

template <class T>
void Put(std::string& out, T value) {
  // The bytes go out in the machine's own order, so the reading machine must share it.
  out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void PutText(std::string& out, std::string_view text) {
  Put(out, static_cast<uint32_t>(text.size()));
  out.append(text);
}

// A parent comes before its children, and TakeNode must read the fields in this same order. The
// file name is left out, since Find supplies it.
void PutNode(std::string& out, const DataNode& node) {
  Put(out, static_cast<uint8_t>(node.kind));
  Put(out, static_cast<int32_t>(node.line));
  PutText(out, node.key);
  PutText(out, node.scalar);
  Put(out, static_cast<uint32_t>(node.children.size()));
  for (const DataNode& child : node.children) PutNode(out, child);
}

struct Damaged {};

// Reads what PutNode wrote; throws Damaged at anything else.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : left_(bytes) {}

  template <class T>
  T Take() {
    T value{};
    // Copied, because a value may start at any byte, aligned or not.
    std::memcpy(&value, Bytes(sizeof value).data(), sizeof value);
    return value;
  }

  std::string_view TakeText() { return Bytes(Take<uint32_t>()); }

  DataNode TakeNode(const std::shared_ptr<const std::string>& file, int depth) {
    // Bounds the recursion, so that damaged bytes cannot exhaust the stack. The root has depth 0.
    if (depth > kDeepest) throw Damaged();
    DataNode node{.file = file};
    const auto kind = Take<uint8_t>();
    // Map is the last kind, so a greater number is none.
    if (kind > static_cast<uint8_t>(DataNode::Kind::Map)) throw Damaged();
    node.kind = static_cast<DataNode::Kind>(kind);
    node.line = Take<int32_t>();
    node.key = TakeText();
    node.scalar = TakeText();
    const auto count = Take<uint32_t>();
    // Each child takes more than a byte, so a count larger than what is left is damage, and is not reserved.
    if (count > left_.size()) throw Damaged();
    node.children.reserve(count);
    for (uint32_t child = 0; child < count; ++child) node.children.push_back(TakeNode(file, depth + 1));
    return node;
  }

  // All reading passes through this check. The view points into the bundle's own bytes, from which
  // the constructor works out a tree's position.
  std::string_view Bytes(size_t count) {
    if (count > left_.size()) throw Damaged();
    const std::string_view taken = left_.substr(0, count);
    left_.remove_prefix(count);
    return taken;
  }

  bool IsAtEnd() const { return left_.empty(); }

 private:
  std::string_view left_;
};

}  // namespace

std::string DataBundle::Pack(const std::vector<std::pair<std::string, std::string>>& files) {
  std::string out(kMagic);
  for (const auto& [name, text] : files) {
    // Built apart, because its length must be written before it.
    std::string tree;
    try {
      PutNode(tree, DataNode::Parse(text, name));
    } catch (const DataError&) {
      continue;
    }
    PutText(out, name);
    Put(out, Fingerprint(text));
    PutText(out, tree);
  }
  return out;
}

DataBundle::DataBundle(std::string bytes) : bytes_(std::move(bytes)) {
  if (!std::string_view(bytes_).starts_with(kMagic)) return;
  try {
    Reader reader(std::string_view(bytes_).substr(kMagic.size()));
    while (!reader.IsAtEnd()) {
      const std::string_view name = reader.TakeText();
      const auto fingerprint = reader.Take<uint64_t>();
      const std::string_view tree = reader.TakeText();
      // The position counts from the start of the bundle: with a first file named "a.yaml" it is
      // 16 for the mark, 4 + 6 for the name, 8 for the fingerprint and 4 for the length, so 38. A
      // name that comes again replaces the earlier entry.
      entries_[std::string(name)] = {fingerprint, static_cast<size_t>(tree.data() - bytes_.data()), tree.size()};
    }
  } catch (const Damaged&) {
    // Entries read before the damage go too.
    entries_.clear();
  }
}

std::optional<DataNode> DataBundle::Find(const std::string& name, std::string_view text) const {
  const auto entry = entries_.find(name);
  if (entry == entries_.end() || entry->second.fingerprint != Fingerprint(text)) return std::nullopt;
  try {
    Reader reader(std::string_view(bytes_).substr(entry->second.at, entry->second.size));
    DataNode root = reader.TakeNode(std::make_shared<const std::string>(name), 0);
    // Bytes left over after the root count as damage.
    if (reader.IsAtEnd()) return root;
  } catch (const Damaged&) {
  }
  return std::nullopt;
}

}  // namespace Engine
