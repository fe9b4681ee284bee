#include "framework/utils/security/keys.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "framework/utils/security/crypto_error.h"

namespace Tavix {

Bytes SecureRandomBytes(std::size_t count) {
  Bytes bytes(count);
  CryptoError::Unless(RAND_bytes(bytes.data(), static_cast<int>(count)) == 1, "There is no secure random source");
  return bytes;
}

Bytes DeriveKey(std::string_view password, ByteView salt, int iterations, std::size_t length) {
  Bytes key(length);
  const int result =
      PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt.data(),
                             static_cast<int>(salt.size()), iterations, static_cast<int>(length), key.data());
  CryptoError::Unless(result == 1, "The key could not be derived");
  return key;
}

}  // namespace Tavix
