// Reads source nodes into values of every stored type, in their long and short forms. A reader stands at one field of
// one row, and reports a mistake there and goes on, so that one run finds them all.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/pack/problems.h"
#include "config/schema.h"
#include "pack/compiler/content_error.h"
#include "pack/compiler/evaluator.h"
#include "pack/compiler/groups.h"

namespace cfg::pack {

template <typename T>
std::vector<std::string_view> FieldNamesOf(const T& record) {
  std::vector<std::string_view> names;
  ForEachStoredField(record, [&](std::string_view name, const auto&) { names.push_back(name); });
  return names;
}

class Reader {
 public:
  // `row` names the row in reports, and may still change.
  Reader(const Scope& scope, const std::string& row, Problems& problems)
      : evaluator_(scope), row_(row), problems_(problems) {}

  const Evaluator& Evaluate() const { return evaluator_; }

  // A reader for a field below this one, scaled and shifted as the scope says for that name.
  Reader Field(std::string_view name) const;
  // The same for a word of the compiler's that fills `field`.
  Reader Word(std::string_view word, std::string_view field) const;
  // This reader, with the names of a scope inside its own.
  Reader Within(const Scope& scope) const;
  // This reader, taking numbers for plot or dungeon ids.
  Reader Shifted() const;

  void Report(const DataNode& place, std::string message) const;
  // Runs `work`, and reports a ContentError from it at `place`.
  void Attempt(const DataNode& place, const std::function<void()>& work) const;

  template <typename T>
  void Into(const DataNode& node, T& value) const {
    Attempt(node, [&] { Read(node, value); });
  }

  template <typename T>
  T As(const DataNode& node) const {
    T value{};
    Into(node, value);
    return value;
  }

  // Reads an entry into the field that its key names.
  template <Engine::Record T>
  void IntoField(const DataNode& entry, T& record) const {
    if (!IntoField(entry.key, entry, record)) ReportUnknown(entry, FieldNamesOf(record));
  }

  void ReportUnknown(const DataNode& entry, const std::vector<std::string_view>& known) const;

  // The elements of a list, or the node alone if it is none.
  std::span<const DataNode> Elements(const DataNode& node) const;
  // "5", "5..9", "5.." or "..9", scaled. An open end gives `lowest` or kNoLimit.
  std::pair<int, int> Bounds(const DataNode& node, int lowest = 0) const;
  static constexpr int kNoLimit = 999'999'999;

  // Reads "Key: a..b" into a record of a key, Min and Max.
  template <typename T>
  T Ranged(const DataNode& entry) const {
    T record;
    record.ApplyFields([&](auto& key, auto&...) { ReadKey(entry, key); });
    Attempt(entry, [&] {
      if (const DataNode& pair = evaluator_.Resolve(entry); pair.IsList()) throw ContentError("write a range as a..b");
      std::tie(record.Min, record.Max) = Bounds(entry, std::is_same_v<T, Plot::CountFilterReq> ? -kNoLimit : 0);
      if (!std::is_same_v<T, RewardRange> && record.Max < kNoLimit) ++record.Max;
    });
    return record;
  }

 private:
  void Read(const DataNode& node, int& value) const;
  void Read(const DataNode& node, std::int64_t& value) const;
  void Read(const DataNode& node, bool& value) const;
  void Read(const DataNode& node, float& value) const;
  void Read(const DataNode& node, std::string& value) const;
  void Read(const DataNode& node, std::optional<std::string>& value) const;
  void Read(const DataNode& node, Engine::Vec2& value) const;
  void Read(const DataNode& node, Vec3& value) const;
  void Read(const DataNode& node, std::vector<int>& values) const;
  std::vector<float> Components(const DataNode& node, std::size_t count) const;

  // A member's name, or a formula that gives a member's number or name.
  int Member(const DataNode& node, const std::vector<std::pair<std::string_view, int>>& members) const;

  // A list inside a row may hold groups just as a table does. Each element comes with the reader of its own scope.
  void ForEachElement(const DataNode& list, const std::function<void(const Reader&, const DataNode&)>& visit) const;

  template <Engine::NamedEnum E>
  void Read(const DataNode& node, E& value) const {
    std::vector<std::pair<std::string_view, int>> members;
    for (const auto& entry : Engine::EnumEntries<E>()) members.emplace_back(entry.name, static_cast<int>(entry.value));
    value = E{Member(node, members)};
  }

  template <typename T>
  void Read(const DataNode& written, std::vector<T>& list) const {
    const DataNode& node =
        std::is_same_v<T, std::string> && !written.scalar.starts_with('$') ? written : evaluator_.Resolve(written);
    list.clear();
    if constexpr (Engine::Record<T>) {
      if (node.IsMap() && !IsGroup(node) && (Polymorphic<T> || !NamesFields(node, FieldNamesOf(T{})))) {
        for (const DataNode& entry : node.children) list.push_back(FromEntry<T>(entry));
        return;
      }
    }
    ForEachElement(node, [&](const Reader& reader, const DataNode& element) { list.push_back(reader.As<T>(element)); });
  }

  template <Engine::Record T>
  void Read(const DataNode& written, T& record) const {
    const DataNode& node = evaluator_.Resolve(written);
    if (node.IsMap() && node.children.size() == 1 && !NamesFields(node, FieldNamesOf(record))) {
      record = FromEntry<T>(node.children.front());
    } else if (Polymorphic<T>) {
      throw ContentError("expected {{Subtype: its fields}}");
    } else {
      ReadFields(node, record);
    }
  }

  // By name or in order. A record of one field may be just its value.
  template <Engine::Record T>
  void ReadFields(const DataNode& node, T& record) const {
    if (node.IsMap()) {
      for (const DataNode& entry : node.children) IntoField(entry, record);
      return;
    }
    const auto names = FieldNamesOf(record);
    const auto values = Elements(node);
    if (values.size() != names.size()) throw ContentError("expected the fields {}", fmt::join(names, ", "));
    for (std::size_t i = 0; i < names.size(); ++i) IntoField(names[i], values[i], record);
  }

  // The short form "key: value" of a record.
  template <Engine::Record T>
  T FromEntry(const DataNode& entry) const {
    T record;
    if constexpr (Polymorphic<T>) {
      if (ReadKey(entry, record.Kind)) Attempt(entry, [&] { ReadFields(evaluator_.Resolve(entry), record); });
    } else if constexpr (requires { record.Min + record.Max; }) {
      record = Ranged<T>(entry);
    } else {
      record.ApplyFields([&](auto& first, auto& second, auto&... more) {
        if constexpr (sizeof...(more) == 0) {
          ReadKey(entry, first);
          Field(FieldNamesOf(record).back()).Into(entry, second);
        } else {
          ReportUnknown(entry, FieldNamesOf(record));
        }
      });
    }
    return record;
  }

  // Answers whether the key could be read. A key is never scaled.
  template <typename T>
  bool ReadKey(const DataNode& entry, T& value) const {
    Reader reader = *this;
    reader.factor_ = 1;
    bool read = false;
    Attempt(entry, [&] {
      reader.Read(DataNode{.kind = DataNode::Kind::Scalar, .scalar = entry.key, .file = entry.file, .line = entry.line},
                  value);
      read = true;
    });
    return read;
  }

  template <Engine::Record T>
  bool IntoField(std::string_view name, const DataNode& node, T& record) const {
    bool found = false;
    ForEachStoredField(record, [&](std::string_view field, auto& value) {
      if (field != name) return;
      Field(field).Into(node, value);
      found = true;
    });
    return found;
  }

  // Whether a mapping is a record's long form, as opposed to "key: value" short forms.
  static bool NamesFields(const DataNode& map, const std::vector<std::string_view>& names);

  Evaluator evaluator_;
  const std::string& row_;
  Problems& problems_;
  std::string path_;
  double factor_ = 1;
  int shift_ = 0;
  bool takes_any_year_ = false;
};

}  // namespace cfg::pack
