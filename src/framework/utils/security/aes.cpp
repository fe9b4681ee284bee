#include "framework/utils/security/aes.h"

#include "engine/core/global.h"
#include "engine/core/utf8.h"
#include "engine/format/text.h"
#include "framework/utils/security/base64.h"
#include "framework/utils/security/keys.h"

namespace Tavix::AES {
namespace {

constexpr int kKeyIterations = 1000;

// The key in use is the one derived, so its length is bufferKeySize; keySize only has to be a valid one.
struct Sizes {
  size_t bufferKeySize = 32;
  int blockSize = 256;
  int keySize = 256;
};

// Creates nothing, so that any thread may ask.
Sizes CurrentSizes() {
  const Sizes* updated = ExistingGlobal<Sizes>();
  return updated ? *updated : Sizes();
}

Bytes KeyFor(std::string_view password, ByteView salt) {
  return DeriveKey(password, salt, kKeyIterations, salt.size());
}

std::string FromWideText(std::string_view bytes, size_t unitSize, bool bigEndian) {
  std::u32string characters;
  for (; bytes.size() >= unitSize; bytes.remove_prefix(unitSize)) {
    char32_t unit = 0;
    for (size_t i = 0; i < unitSize; ++i) unit = unit << 8 | AsBytes(bytes)[bigEndian ? i : unitSize - 1 - i];
    const bool completesPair =
        unit >> 10 == 0xDC00 >> 10 && !characters.empty() && characters.back() >> 10 == 0xD800 >> 10;
    if (completesPair) {
      characters.back() = 0x10000 + ((characters.back() & 0x3FF) << 10 | (unit & 0x3FF));
    } else {
      characters += unit;
    }
  }
  return Utf8::Encode(characters);
}

// A byte-order mark names the encoding and is dropped. Without one the text is UTF-8.
std::string ReadText(std::string_view bytes) {
  using namespace std::string_view_literals;
  if (bytes.starts_with("\xEF\xBB\xBF")) return std::string(bytes.substr(3));
  for (const auto mark : {"\xFF\xFE\0\0"sv, "\0\0\xFE\xFF"sv, "\xFF\xFE"sv, "\xFE\xFF"sv}) {
    if (bytes.starts_with(mark)) return FromWideText(bytes.substr(mark.size()), mark.size(), mark.ends_with('\xFF'));
  }
  return std::string(bytes);
}

}  // namespace

Bytes Encrypt(ByteView input, std::string_view password) {
  const CbcCipher cipher = CreateCipher();
  Bytes output = SecureRandomBytes(CurrentSizes().bufferKeySize);
  const Bytes iv = SecureRandomBytes(cipher.BlockBytes());
  const Bytes encrypted = cipher.Encrypt(input, KeyFor(password, output), iv);
  output.insert(output.end(), iv.begin(), iv.end());
  output.insert(output.end(), encrypted.begin(), encrypted.end());
  return output;
}

Bytes Decrypt(ByteView input, std::string_view password) {
  const CbcCipher cipher = CreateCipher();
  const size_t saltSize = CurrentSizes().bufferKeySize;
  const size_t headerSize = saltSize + cipher.BlockBytes();
  CryptoError::Unless(input.size() >= headerSize, "The data has no room for a salt and an IV");
  return cipher.Decrypt(input.subspan(headerSize), KeyFor(password, input.first(saltSize)),
                        input.subspan(saltSize, cipher.BlockBytes()));
}

std::string Encrypt(std::string_view input, std::string_view password) {
  return Base64::Encode(Encrypt(AsBytes(input), password));
}

std::string Decrypt(std::string_view input, std::string_view password) {
  return std::string(AsText(Decrypt(Base64::DecodeBytes(input), password)));
}

std::string Encrypt(std::string_view input, std::string_view key, std::string_view iv) {
  if (Trim(input).empty()) return std::string(input);
  return Base64::Encode(CbcCipher().Encrypt(AsBytes(input), AsBytes(key), AsBytes(iv)));
}

std::string Decrypt(std::string_view input, std::string_view key, std::string_view iv) {
  if (Trim(input).empty()) return std::string(input);
  return ReadText(AsText(CbcCipher().Decrypt(Base64::DecodeBytes(input), AsBytes(key), AsBytes(iv))));
}

CbcCipher CreateCipher() {
  const Sizes sizes = CurrentSizes();
  CryptoError::Unless(sizes.keySize == 128 || sizes.keySize == 192 || sizes.keySize == 256,
                      "The key must have 128, 192 or 256 bits");
  return {sizes.blockSize};
}

void UpdateEncryptionKeySize(int bufferKeySize, int blockSize, int keySize) {
  Global<Sizes>() = {static_cast<size_t>(bufferKeySize), blockSize, keySize};
}

}  // namespace Tavix::AES
