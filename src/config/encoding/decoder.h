// Reads values of every stored type from a table's bytes.
#pragma once

#include <fmt/format.h>

#include <algorithm>

#include "config/encoding/config_buffer.h"
#include "config/encoding/config_format_error.h"
#include "config/schema.h"

namespace cfg {

// Fills a table by reading its row count and then each row field by field, with the type of each
// value choosing the Read overload. Records and lists call Read again for their parts, so nested
// data is handled by recursion. Everything advances the one cursor in buffer_, so values must be
// read in exactly the order they were stored.
class Decoder {
 public:
  explicit Decoder(Tavix::ConfigBuffer buffer) : buffer_(buffer) {}

  // Throws ConfigFormatError, naming the row. Bytes after the last row are ignored.
  template <typename Row, typename Key>
  void ReadTable(Table<Row, Key>& table) {
    const std::size_t count = buffer_.ReadCount();
    // Old rows would otherwise count towards the loop's target.
    table.DataList.clear();
    Reserve(table.DataList, count);
    try {
      while (table.DataList.size() < count) {
        Read(table.DataList.emplace_back());
        RequireUniqueKeys(table.DataList.back());
      }
    } catch (const Tavix::ConfigFormatError& error) {
      // The row is appended before it is read, so the failing one is the last.
      FailRow(table.DataList.size() - 1, error.what());
    }
    if (const auto repeat = BuildIndex(table)) {
      FailRow(*repeat, fmt::format("the key {} occurs twice", KeyOf<Key>(table.DataList[*repeat])));
    }
  }

 private:
  [[noreturn]] static void FailRow(std::size_t position, std::string_view problem) {
    throw Tavix::ConfigFormatError(fmt::format("row {}: {}", position + 1, problem));
  }

  // A damaged count gets no more room than the bytes that are left could fill: each field takes at least one.
  template <typename T>
  void Reserve(std::vector<T>& list, std::size_t count) const {
    std::size_t least_bytes = 1;
    if constexpr (Engine::Record<T>) {
      // Commas separate the names, so "ID, DateStr, Reward" has two and gives 3.
      constexpr std::size_t kFields = std::ranges::count(T::FieldNameList(), ',') + 1;
      least_bytes = kFields;
    }
    // With 300 bytes left and 3 fields, a count of a million reserves 100. This is only a hint, as
    // the list can still grow.
    list.reserve(std::min(count, buffer_.BytesLeft() / least_bytes));
  }

  void Read(int& value) { value = buffer_.ReadInt(); }
  void Read(std::int64_t& value) { value = buffer_.ReadLong(); }
  void Read(bool& value) { value = buffer_.ReadBool(); }
  void Read(float& value) { value = buffer_.ReadFloat(); }
  void Read(std::string& value) { value = buffer_.ReadString(); }
  // Braces guarantee left-to-right evaluation, which keeps the components in stored order.
  void Read(Engine::Vec2& value) { value = {buffer_.ReadFloat(), buffer_.ReadFloat()}; }
  void Read(Vec3& value) { value = {buffer_.ReadFloat(), buffer_.ReadFloat(), buffer_.ReadFloat()}; }

  void Read(std::optional<std::string>& value) {
    if (buffer_.ReadBool()) value = buffer_.ReadString();
  }

  // A number that names no member is kept.
  template <Engine::NamedEnum E>
  void Read(E& value) {
    value = E{buffer_.ReadInt()};
  }

  template <typename T>
  void Read(std::vector<T>& list) {
    const std::size_t declared = buffer_.ReadCount();
    const std::size_t count = std::min(declared, buffer_.BytesLeft());
    Reserve(list, count);
    for (std::size_t i = 0; i < count; ++i) Read(list.emplace_back());
  }

  template <Engine::Record T>
  void Read(T& record) {
    if constexpr (Polymorphic<T>) {
      Read(record.Kind);
      // Reading an enum accepts any number, so an unknown subtype has to be stopped here, before
      // its fields are read.
      if (Engine::EnumName(record.Kind).empty()) {
        throw Tavix::ConfigFormatError(fmt::format("the type id {} names no subtype", EnumText(record.Kind)));
      }
    }
    ForEachStoredField(record, [&](std::string_view, auto& value) { Read(value); });
  }

  Tavix::ConfigBuffer buffer_;
};

}  // namespace cfg
