#include "framework/utils/security/cbc_cipher.h"

#include <openssl/evp.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "framework/utils/security/rijndael256.h"

namespace Tavix {
namespace {

enum class Direction { Decrypt, Encrypt };

void RunAes(Direction direction, Bytes& data, ByteView key, ByteView iv) {
  CryptoError::Unless(key.size() == 16 || key.size() == 24 || key.size() == 32, "The key must have 16, 24 or 32 bytes");
  const auto* cipher = key.size() == 16 ? EVP_aes_128_cbc() : key.size() == 24 ? EVP_aes_192_cbc() : EVP_aes_256_cbc();
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  int written = 0;
  CryptoError::Unless(
      context &&
          EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), iv.data(), direction == Direction::Encrypt) &&
          EVP_CIPHER_CTX_set_padding(context.get(), 0) &&
          EVP_CipherUpdate(context.get(), data.data(), &written, data.data(), static_cast<int>(data.size())),
      "The cipher is not available");
}

Rijndael256::Block Xor(Rijndael256::Block block, const Rijndael256::Block& other) {
  std::ranges::transform(block, other, block.begin(), std::bit_xor<std::uint8_t>());
  return block;
}

void RunRijndael256(Direction direction, Bytes& data, ByteView key, ByteView iv) {
  const Rijndael256 cipher(key);
  Rijndael256::Block previous;
  std::ranges::copy(iv, previous.begin());
  for (auto at = data.begin(); at != data.end(); at += Rijndael256::kBlockBytes) {
    Rijndael256::Block input;
    std::copy_n(at, input.size(), input.begin());
    const bool encrypt = direction == Direction::Encrypt;
    const auto output = encrypt ? cipher.Encrypt(Xor(input, previous)) : Xor(cipher.Decrypt(input), previous);
    previous = encrypt ? output : input;
    std::ranges::copy(output, at);
  }
}

auto RunnerFor(const CbcCipher& cipher, ByteView iv) {
  CryptoError::Unless(cipher.BlockSize == 128 || cipher.BlockSize == 256, "The block must have 128 or 256 bits");
  CryptoError::Unless(iv.size() == cipher.BlockBytes(), "The IV must be one block long");
  return cipher.BlockSize == 128 ? RunAes : RunRijndael256;
}

}  // namespace

Bytes CbcCipher::Encrypt(ByteView plain, ByteView key, ByteView iv) const {
  const auto run = RunnerFor(*this, iv);
  const auto padding = static_cast<std::uint8_t>(BlockBytes() - plain.size() % BlockBytes());
  Bytes data(plain.size() + padding, padding);
  std::ranges::copy(plain, data.begin());
  run(Direction::Encrypt, data, key, iv);
  return data;
}

Bytes CbcCipher::Decrypt(ByteView encrypted, ByteView key, ByteView iv) const {
  const auto run = RunnerFor(*this, iv);
  CryptoError::Unless(!encrypted.empty() && encrypted.size() % BlockBytes() == 0,
                      "The cipher text is not whole blocks");
  Bytes data(encrypted.begin(), encrypted.end());
  run(Direction::Decrypt, data, key, iv);
  const std::uint8_t padding = data.back();
  CryptoError::Unless(
      padding >= 1 && padding <= BlockBytes() && std::count(data.end() - padding, data.end(), padding) == padding,
      "The padding is invalid: the key is wrong or the data is damaged");
  data.resize(data.size() - padding);
  return data;
}

}  // namespace Tavix
