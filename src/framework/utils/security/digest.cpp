#include "framework/utils/security/digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include "framework/utils/security/crypto_error.h"

namespace Tavix {
namespace {

std::string HexDigest(const EVP_MD* algorithm, ByteView input, bool toLower) {
  Bytes digest(EVP_MD_get_size(algorithm));
  CryptoError::Unless(EVP_Digest(input.data(), input.size(), digest.data(), nullptr, algorithm, nullptr) == 1,
                      "The digest is not available");
  return toLower ? fmt::format("{:02x}", fmt::join(digest, "")) : fmt::format("{:02X}", fmt::join(digest, ""));
}

}  // namespace

std::string MD5::GetHash(ByteView input, bool toLower) {
  return HexDigest(EVP_md5(), input, toLower);
}

std::string MD5::GetHash(std::string_view input, bool toLower) {
  return GetHash(AsBytes(input), toLower);
}

std::string SHA::GetSHAHash(Algorithm sha, std::string_view input, bool toLower) {
  const EVP_MD* algorithm = sha == Algorithm::SHA1     ? EVP_sha1()
                            : sha == Algorithm::SHA256 ? EVP_sha256()
                                                       : EVP_sha512();
  return HexDigest(algorithm, AsBytes(input), toLower);
}

std::string SHA::GetSHA1Hash(std::string_view input, bool toLower) {
  return GetSHAHash(Algorithm::SHA1, input, toLower);
}

std::string SHA::GetSHA256Hash(std::string_view input, bool toLower) {
  return GetSHAHash(Algorithm::SHA256, input, toLower);
}

std::string SHA::GetSHA512Hash(std::string_view input, bool toLower) {
  return GetSHAHash(Algorithm::SHA512, input, toLower);
}

}  // namespace Tavix
