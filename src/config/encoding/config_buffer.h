// A read cursor over one table's bytes. It does not own them. A read past the end throws ConfigFormatError.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Tavix {

class ConfigBuffer {
 public:
  explicit ConfigBuffer(std::string_view bytes) : rest_(bytes) {}

  std::size_t BytesLeft() const { return rest_.size(); }

  // Compact integers: the leading one bits of the first byte count the bytes that follow, most significant first.
  int ReadInt();
  std::int64_t ReadLong();

  bool ReadBool() { return ReadByte() != 0; }
  float ReadFloat();
  std::string ReadString();
  // The count that opens a text, a list, a map or a table. A negative one means empty.
  std::size_t ReadCount();

  std::uint8_t ReadByte();
  // Four bytes, least significant first.
  std::int32_t ReadFixed32();
  std::string_view ReadBytes(std::size_t count);

 private:
  std::uint64_t ReadBigEndian(std::uint64_t high_bits, int count);

  std::string_view rest_;
};

}  // namespace Tavix
