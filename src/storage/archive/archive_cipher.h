// Seals the archive with AES-256-GCM, so that any damage to a file is noticed when it is opened.
// A file is: "MVS1", 16 bytes of salt, 12 of nonce, the cipher text, 16 of tag. The tag covers the header too.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Tavix {

class ArchiveCipher {
 public:
  explicit ArchiveCipher(std::string password) : password_(std::move(password)) {}

  std::string Seal(std::string_view text);
  // Nothing for bytes that are damaged or were sealed under another password.
  std::optional<std::string> Open(std::string_view sealed);

 private:
  static constexpr std::size_t kKeySize = 32;

  // Deriving is slow on purpose, so later files reuse the salt, and with it the key, of the file that was opened.
  void UseSalt(std::string_view salt);

  std::string password_;
  std::string salt_;
  std::array<unsigned char, kKeySize> key_{};
};

}  // namespace Tavix
