#include "framework/utils/security/rijndael256.h"

#include <algorithm>
#include <bit>

#include "framework/utils/security/crypto_error.h"

namespace Tavix {
namespace {

using Block = Rijndael256::Block;
using Byte = std::uint8_t;
using ByteTable = std::array<Byte, 256>;

// The state is stored column by column.
constexpr std::size_t kRows = 4;
constexpr std::array<std::size_t, kRows> kRowShifts = {0, 1, 3, 4};

// Multiplies by x in the cipher's field, modulo x^8 + x^4 + x^3 + x + 1.
constexpr Byte Double(Byte a) {
  return static_cast<Byte>(a << 1 ^ (a >> 7) * 0x1B);
}

// The field's inverse, followed by the affine map. The powers of 3 run through every element but 0.
constexpr ByteTable kSubstitution = [] {
  ByteTable powers{1};
  for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] ^ Double(powers[i - 1]);
  constexpr Byte kAffineConstant = 0x63;
  ByteTable table{kAffineConstant};
  for (std::size_t i = 0; i < 255; ++i) {
    const Byte b = powers[255 - i];
    table[powers[i]] = b ^ std::rotl(b, 1) ^ std::rotl(b, 2) ^ std::rotl(b, 3) ^ std::rotl(b, 4) ^ kAffineConstant;
  }
  return table;
}();

constexpr ByteTable kInverseSubstitution = [] {
  ByteTable table{};
  for (std::size_t i = 0; i < table.size(); ++i) table[kSubstitution[i]] = static_cast<Byte>(i);
  return table;
}();

// Where the byte that lands at `index` stood before the rows were shifted.
constexpr std::size_t ShiftSource(std::size_t index) {
  return (index + kRows * kRowShifts[index % kRows]) % Rijndael256::kBlockBytes;
}

Block SubstituteAndShift(const Block& state) {
  Block result;
  for (std::size_t i = 0; i < state.size(); ++i) result[i] = kSubstitution[state[ShiftSource(i)]];
  return result;
}

Block UndoSubstituteAndShift(const Block& state) {
  Block result;
  for (std::size_t i = 0; i < state.size(); ++i) result[ShiftSource(i)] = kInverseSubstitution[state[i]];
  return result;
}

void MixColumns(Block& state) {
  for (std::size_t top = 0; top < state.size(); top += kRows) {
    const std::array<Byte, kRows> column = {state[top], state[top + 1], state[top + 2], state[top + 3]};
    const Byte sum = column[0] ^ column[1] ^ column[2] ^ column[3];
    for (std::size_t row = 0; row < kRows; ++row) {
      state[top + row] ^= sum ^ Double(column[row] ^ column[(row + 1) % kRows]);
    }
  }
}

// The inverse polynomial is the forward one times 4x^2 + 5.
void UndoMixColumns(Block& state) {
  for (std::size_t top = 0; top < state.size(); top += kRows) {
    for (const std::size_t i : {top, top + 1}) {
      const Byte term = Double(Double(state[i] ^ state[i + 2]));
      state[i] ^= term;
      state[i + 2] ^= term;
    }
  }
  MixColumns(state);
}

}  // namespace

Rijndael256::Rijndael256(ByteView key) {
  CryptoError::Unless(key.size() == 16 || key.size() == 24 || key.size() == 32, "The key must have 16, 24 or 32 bytes");
  std::ranges::copy(key, roundKeys_.begin());
  Byte roundConstant = 1;
  for (std::size_t at = key.size(); at < roundKeys_.size(); at += kRows) {
    std::array<Byte, kRows> word;
    std::copy_n(&roundKeys_[at - kRows], kRows, word.begin());
    const bool keyStart = at % key.size() == 0;
    if (keyStart || (key.size() == 32 && at % 32 == 16)) {
      for (Byte& byte : word) byte = kSubstitution[byte];
    }
    if (keyStart) {
      std::rotate(word.begin(), word.begin() + 1, word.end());
      word[0] ^= roundConstant;
      roundConstant = Double(roundConstant);
    }
    for (std::size_t i = 0; i < kRows; ++i) roundKeys_[at + i] = roundKeys_[at + i - key.size()] ^ word[i];
  }
}

Block Rijndael256::Encrypt(Block state) const {
  AddRoundKey(state, 0);
  for (int round = 1; round <= kRounds; ++round) {
    state = SubstituteAndShift(state);
    if (round < kRounds) MixColumns(state);
    AddRoundKey(state, round);
  }
  return state;
}

Block Rijndael256::Decrypt(Block state) const {
  for (int round = kRounds; round >= 1; --round) {
    AddRoundKey(state, round);
    if (round < kRounds) UndoMixColumns(state);
    state = UndoSubstituteAndShift(state);
  }
  AddRoundKey(state, 0);
  return state;
}

void Rijndael256::AddRoundKey(Block& state, int round) const {
  for (std::size_t i = 0; i < kBlockBytes; ++i) state[i] ^= roundKeys_[round * kBlockBytes + i];
}

}  // namespace Tavix
