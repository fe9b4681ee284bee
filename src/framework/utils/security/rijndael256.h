// The Rijndael cipher on one 256-bit block. AES kept only the 128-bit block, so libraries leave this one out.
#pragma once

#include <array>

#include "framework/utils/bytes.h"

namespace Tavix {

class Rijndael256 {
 public:
  static constexpr std::size_t kBlockBytes = 32;
  using Block = std::array<std::uint8_t, kBlockBytes>;

  // The key has 16, 24 or 32 bytes.
  explicit Rijndael256(ByteView key);

  Block Encrypt(Block state) const;
  Block Decrypt(Block state) const;

 private:
  static constexpr int kRounds = 14;

  void AddRoundKey(Block& state, int round) const;

  std::array<std::uint8_t, (kRounds + 1) * kBlockBytes> roundKeys_{};
};

}  // namespace Tavix
