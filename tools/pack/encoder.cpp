/*
 * Turns the tables into the bytes of a pack. Integers take a compact form of varying length,
 * floats take four fixed bytes, and strings and lists start with their length. WritePack encodes
 * each table on its own, because an entry states the size of its blob before the blob itself.
 */
#include "pack/encoder.h"

#include <algorithm>
#include <bit>

namespace cfg::pack {
namespace {

// Each byte of a compact integer holds seven bits of the value, until the longest form takes over.
int TailFor(std::uint64_t value, int longest) {
  // A value of 7 bits needs no further byte and one of 8 bits needs one. Zero gives -1 / 7, which
  // is 0, and 64 bits give 9, which the clamp lowers to 8.
  return std::clamp((static_cast<int>(std::bit_width(value)) - 1) / 7, 0, longest);
}

}  // namespace

void Encoder::Write(int value) {
  // Negative numbers turn into large unsigned ones, so -1 takes the longest form, five bytes.
  const auto bits = static_cast<std::uint32_t>(value);
  WriteCompact(bits, TailFor(bits, sizeof(bits)));
}

void Encoder::Write(std::int64_t value) {
  const auto bits = static_cast<std::uint64_t>(value);
  WriteCompact(bits, TailFor(bits, sizeof(bits)));
}

void Encoder::Write(float value) {
  WriteFixed32(std::bit_cast<std::uint32_t>(value));
}

void Encoder::Write(const std::string& text) {
  Write(static_cast<int>(text.size()));
  bytes_ += text;
}

void Encoder::Write(const std::optional<std::string>& text) {
  Write(text.has_value());
  if (text) Write(*text);
}

void Encoder::Write(Engine::Vec2 value) {
  for (const float part : {value.x, value.y}) Write(part);
}

void Encoder::Write(Vec3 value) {
  for (const float part : {value.x, value.y, value.z}) Write(part);
}

void Encoder::WriteFixed32(std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) bytes_ += static_cast<char>(value >> shift);
}

void Encoder::WriteEntry(std::string_view name, std::string_view blob) {
  // Every table's name is short enough for its length to take one byte.
  bytes_ += static_cast<char>(name.size());
  bytes_ += name;
  WriteFixed32(blob.size());
  bytes_ += blob;
}

void Encoder::WriteCompact(std::uint64_t value, int tail) {
  // With a tail of 8 the shift would be by 64 bits, which is undefined; the first byte then holds
  // no bits of the value.
  const std::uint64_t high_bits = tail < static_cast<int>(sizeof(value)) ? value >> (8 * tail) : 0;
  // For 300 the tail is 1: the marker 0x80 joined with the high bits 1 gives 0x81, and 0x2C
  // follows.
  bytes_ += static_cast<char>(0xFF00U >> tail | high_bits);
  while (tail-- > 0) bytes_ += static_cast<char>(value >> (8 * tail));
}

std::string WritePack(const Tables& tables) {
  Encoder entries;
  std::uint32_t count = 0;
  ForEachTable(tables, [&](const TableName& name, const auto& table) {
    Encoder blob;
    blob.Write(table.DataList);
    entries.WriteEntry(name.PackEntry(), blob.Bytes());
    ++count;
  });
  Encoder header;
  header.WriteFixed32(count);
  header.WriteFixed32(0);  // Reserved.
  return header.Bytes() + entries.Bytes();
}

}  // namespace cfg::pack
