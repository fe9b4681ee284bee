// Writes values of every stored type, always in the shortest form. The mirror of config/encoding/decoder.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "config/schema.h"

namespace cfg::pack {

class Encoder {
 public:
  const std::string& Bytes() const { return bytes_; }

  void Write(int value);
  void Write(std::int64_t value);
  void Write(bool value) { bytes_ += static_cast<char>(value); }
  void Write(float value);
  void Write(const std::string& text);
  void Write(const std::optional<std::string>& text);
  void Write(Engine::Vec2 value);
  void Write(Vec3 value);

  template <Engine::NamedEnum E>
  void Write(E value) {
    Write(static_cast<int>(value));
  }

  template <typename T>
  void Write(const std::vector<T>& list) {
    Write(static_cast<int>(list.size()));
    for (const T& element : list) Write(element);
  }

  template <Engine::Record T>
  void Write(const T& record) {
    if constexpr (Polymorphic<T>) Write(record.Kind);
    ForEachStoredField(record, [&](std::string_view, const auto& value) { Write(value); });
  }

  void WriteFixed32(std::uint32_t value);
  void WriteEntry(std::string_view name, std::string_view blob);

 private:
  // `tail` leading one bits, then the value over the rest of that byte and `tail` more.
  void WriteCompact(std::uint64_t value, int tail);

  std::string bytes_;
};

// The whole pack. Equal tables give equal bytes.
std::string WritePack(const Tables& tables);

}  // namespace cfg::pack
