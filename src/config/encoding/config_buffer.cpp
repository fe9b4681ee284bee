/*
 * Decodes numbers and texts by consuming bytes from the front of a view. Every read ends in
 * ReadBytes, which checks the length and advances the cursor, so calls must follow the stored
 * order. A number cut short leaves its earlier bytes consumed.
 */
#include "config/encoding/config_buffer.h"

#include <algorithm>
#include <bit>

#include "config/encoding/config_format_error.h"

namespace Tavix {
namespace {

constexpr int kMostIntTail = 4;

// The bits of a compact integer's first byte that are left for the value.
std::uint64_t ValueBits(std::uint8_t first, int tail) {
  // With tail 1 the mask is 0x3F, so 0x81 0x02 reads as 1 << 8 | 2 = 258.
  return first & (0x7FU >> tail);
}

}  // namespace

int ConfigBuffer::ReadInt() {
  const std::uint8_t first = ReadByte();
  const int tail = std::min(std::countl_one(first), kMostIntTail);
  // In the longest form the first byte's bits are shifted out of the 32 that count.
  return static_cast<int>(ReadBigEndian(ValueBits(first, tail), tail));
}

std::int64_t ConfigBuffer::ReadLong() {
  const std::uint8_t first = ReadByte();
  // Not capped as in ReadInt: 0xFF announces eight bytes, which fill all 64 bits.
  const int tail = std::countl_one(first);
  return static_cast<std::int64_t>(ReadBigEndian(ValueBits(first, tail), tail));
}

float ConfigBuffer::ReadFloat() {
  return std::bit_cast<float>(ReadFixed32());
}

std::string ConfigBuffer::ReadString() {
  return std::string(ReadBytes(ReadCount()));
}

std::size_t ConfigBuffer::ReadCount() {
  // Clamped before the cast, which would turn a negative into a huge size.
  return static_cast<std::size_t>(std::max(ReadInt(), 0));
}

std::uint8_t ConfigBuffer::ReadByte() {
  return static_cast<std::uint8_t>(ReadBytes(1).front());
}

std::int32_t ConfigBuffer::ReadFixed32() {
  std::uint32_t bits = 0;
  for (int shift = 0; shift < 32; shift += 8) bits |= std::uint32_t{ReadByte()} << shift;
  return static_cast<std::int32_t>(bits);
}

std::string_view ConfigBuffer::ReadBytes(std::size_t count) {
  // Tested before the cursor moves, so a failed call consumes nothing.
  if (count > rest_.size()) throw ConfigFormatError("the data ends too early");
  const std::string_view bytes = rest_.substr(0, count);
  rest_.remove_prefix(count);
  return bytes;
}

std::uint64_t ConfigBuffer::ReadBigEndian(std::uint64_t high_bits, int count) {
  for (int i = 0; i < count; ++i) high_bits = high_bits << 8 | ReadByte();
  return high_bits;
}

}  // namespace Tavix
