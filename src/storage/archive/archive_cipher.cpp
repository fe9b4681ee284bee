/*
 * Turns archive text into sealed bytes and back, with one routine, RunGcm, serving both
 * directions. Seal puts a header of magic, salt and nonce before the cipher text and the tag after
 * it, and Open cuts the same parts out by position. The two share salt_ and key_, which UseSalt
 * changes together, so opening a file also decides the key that later seals use. A failing library
 * call throws, while bytes that do not pass the check give nothing.
 */
#include "storage/archive/archive_cipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace Tavix {
namespace {

constexpr std::string_view kMagic = "MVS1";
constexpr std::size_t kSaltSize = 16;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
// 4 + 16 + 12 = 32 bytes. With the tag, a sealed empty text is 48 bytes, the shortest input Open
// accepts.
constexpr std::size_t kHeaderSize = kMagic.size() + kSaltSize + kNonceSize;
constexpr int kKeyRounds = 20'000;

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Writable(std::string& text) {
  return reinterpret_cast<unsigned char*>(text.data());
}

void Require(int status) {
  if (status != 1) throw std::runtime_error("The cipher library failed");
}

std::string RandomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  Require(RAND_bytes(Writable(bytes), static_cast<int>(count)));
  return bytes;
}

enum class Direction { kOpen = 0, kSeal = 1 };

// Sealing fills `tag`; opening checks it, and gives nothing when it does not match.
std::optional<std::string> RunGcm(Direction direction, const unsigned char* key, std::string_view header,
                                  std::string_view input, std::string& tag) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                              EVP_CIPHER_CTX_free);
  EVP_CIPHER_CTX* gcm = owner.get();
  Require(gcm != nullptr);
  // The nonce is the header's last 12 bytes, from offset 20, so the header passed in must be
  // exactly kHeaderSize long.
  const std::string_view nonce = header.substr(kHeaderSize - kNonceSize);
  std::string output(input.size(), '\0');
  int length = 0;
  Require(EVP_CipherInit_ex(gcm, EVP_aes_256_gcm(), nullptr, key, Bytes(nonce), static_cast<int>(direction)));
  // With no output buffer the header is only authenticated, not encrypted: it stays readable, yet
  // changing a byte of it fails the tag.
  Require(EVP_CipherUpdate(gcm, nullptr, &length, Bytes(header), static_cast<int>(header.size())));
  Require(EVP_CipherUpdate(gcm, Writable(output), &length, Bytes(input), static_cast<int>(input.size())));
  // The expected tag must be in place before the final call, which compares it.
  if (direction == Direction::kOpen) Require(EVP_CIPHER_CTX_ctrl(gcm, EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()));
  // GCM has no padding, so this writes nothing past the end of `output`. When opening, a failure
  // here means the tag did not match, and the bytes already decrypted are dropped.
  if (EVP_CipherFinal_ex(gcm, Writable(output) + output.size(), &length) != 1) return std::nullopt;
  if (direction == Direction::kSeal) Require(EVP_CIPHER_CTX_ctrl(gcm, EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()));
  return output;
}

}  // namespace

std::string ArchiveCipher::Seal(std::string_view text) {
  // A salt is drawn only when no file was opened or sealed before. The nonce below is new for each
  // seal, because GCM must not repeat one under the same key.
  if (salt_.empty()) UseSalt(RandomBytes(kSaltSize));
  const std::string header = std::string(kMagic) + salt_ + RandomBytes(kNonceSize);
  std::string tag(kTagSize, '\0');
  const std::string body = RunGcm(Direction::kSeal, key_.data(), header, text, tag).value();
  return header + body + tag;
}

std::optional<std::string> ArchiveCipher::Open(std::string_view sealed) {
  // The size check keeps the subtractions below from wrapping. A file of 100 bytes has its body at
  // offset 32, 100 - 32 - 16 = 52 bytes long.
  if (sealed.size() < kHeaderSize + kTagSize || !sealed.starts_with(kMagic)) return std::nullopt;
  UseSalt(sealed.substr(kMagic.size(), kSaltSize));
  std::string tag(sealed.substr(sealed.size() - kTagSize));
  const std::string_view body = sealed.substr(kHeaderSize, sealed.size() - kHeaderSize - kTagSize);
  return RunGcm(Direction::kOpen, key_.data(), sealed.substr(0, kHeaderSize), body, tag);
}

void ArchiveCipher::UseSalt(std::string_view salt) {
  if (salt == salt_) return;
  Require(PKCS5_PBKDF2_HMAC(password_.data(), static_cast<int>(password_.size()), Bytes(salt),
                            static_cast<int>(salt.size()), kKeyRounds, EVP_sha256(), kKeySize, key_.data()));
  // Recorded only after the derivation succeeded, so a throw above cannot make the next call skip
  // it.
  salt_ = salt;
}

}  // namespace Tavix
