#include "framework/utils/security/base64.h"

#include <openssl/evp.h>

#include "engine/format/format_error.h"

namespace Tavix::Base64 {

std::string Encode(ByteView input) {
  Bytes text((input.size() + 2) / 3 * 4 + 1);
  text.resize(EVP_EncodeBlock(text.data(), input.data(), static_cast<int>(input.size())));
  return std::string(AsText(text));
}

std::string Encode(std::string_view input) {
  return Encode(AsBytes(input));
}

Bytes DecodeBytes(std::string_view input) {
  std::string text(input);
  std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  if (text.empty()) return {};

  // The library would take padding in the middle, and trims some marks from the end.
  constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  const std::string padding = text.substr(std::min(text.find_first_not_of(kAlphabet), text.size()));
  Bytes bytes(text.size() / 4 * 3);
  if (text.size() % 4 != 0 || !std::string_view("==").starts_with(padding) ||
      EVP_DecodeBlock(bytes.data(), AsBytes(text).data(), static_cast<int>(text.size())) < 0) {
    throw FormatError("The text is not valid Base64");
  }
  bytes.resize(bytes.size() - padding.size());
  return bytes;
}

std::string Decode(std::string_view input) {
  return std::string(AsText(DecodeBytes(input)));
}

}  // namespace Tavix::Base64
