/*
 * Checks the compact binary encoding in both directions against bytes written out by hand, so that
 * a mistake shared by reader and writer would still show. One test walks the values at which the
 * length changes; the other feeds the reader longer or odder forms that still have a meaning.
 */
#include <gtest/gtest.h>

#include <climits>

#include "config/encoding/config_buffer.h"
#include "config/encoding/config_format_error.h"
#include "config/hand_written_pack.h"
#include "pack/encoder.h"

namespace cfg {
namespace {

using Tavix::ConfigBuffer;

template <typename T>
void ExpectBothWays(T value, std::string_view digits, T (ConfigBuffer::*read)()) {
  SCOPED_TRACE(digits);
  const std::string bytes = Hex(digits);
  ConfigBuffer whole(bytes);
  EXPECT_EQ((whole.*read)(), value);
  EXPECT_EQ(whole.BytesLeft(), 0U);
  // One byte short, the same number must throw rather than come back wrong. For a one-byte value
  // this leaves an empty buffer.
  ConfigBuffer cut(std::string_view(bytes).substr(0, bytes.size() - 1));
  EXPECT_THROW((cut.*read)(), Tavix::ConfigFormatError);
  pack::Encoder encoder;
  encoder.Write(value);
  EXPECT_EQ(encoder.Bytes(), bytes);
}

TEST(Encoding, CompactIntegersChangeLengthAtTheirBoundaries) {
  // The leading one bits of the first byte tell how many bytes follow. 128 is 80 80: the prefix
  // 10, then fourteen bits of value. From 1 << 28 on, and for negative numbers, F0 is followed by
  // four plain bytes, high byte first.
  const std::pair<int, const char*> ints[] = {{0, "00"},
                                              {127, "7F"},
                                              {128, "8080"},
                                              {0x3FFF, "BFFF"},
                                              {0x4000, "C04000"},
                                              {0x1FFFFF, "DFFFFF"},
                                              {0x200000, "E0200000"},
                                              {0xFFFFFFF, "EFFFFFFF"},
                                              {1 << 28, "F010000000"},
                                              {-1, "F0FFFFFFFF"},
                                              {INT_MIN, "F080000000"}};
  for (const auto& [value, digits] : ints) ExpectBothWays(value, digits, &ConfigBuffer::ReadInt);

  const std::pair<std::int64_t, const char*> longs[] = {{128, "8080"},
                                                        {(1LL << 35) - 1, "F7FFFFFFFF"},
                                                        {1LL << 40, "F90000000000"},
                                                        {1LL << 48, "FD000000000000"},
                                                        {1LL << 49, "FE02000000000000"},
                                                        {1LL << 56, "FF0100000000000000"},
                                                        {-1, "FFFFFFFFFFFFFFFFFF"}};
  for (const auto& [value, digits] : longs) ExpectBothWays(value, digits, &ConfigBuffer::ReadLong);
}

TEST(Encoding, TheReaderAcceptsFormsThatNoWriterMakes) {
  // The first two numbers are both 5, in two bytes and in five. ReadInt takes four bytes after FF
  // or F7 just as after F0, the bool 02 counts as true, and a string of length -1 reads as empty.
  const std::string bytes = Hex("8005  FF00000005  F700000006  FE0000000000002A  02  F0FFFFFFFF  0161");
  ConfigBuffer buffer(bytes);
  EXPECT_EQ(buffer.ReadInt(), 5);
  EXPECT_EQ(buffer.ReadInt(), 5);
  EXPECT_EQ(buffer.ReadInt(), 6);
  EXPECT_EQ(buffer.ReadLong(), 42);
  EXPECT_TRUE(buffer.ReadBool());
  EXPECT_EQ(buffer.ReadString(), "");
  EXPECT_EQ(buffer.ReadString(), "a");
}

}  // namespace
}  // namespace cfg
