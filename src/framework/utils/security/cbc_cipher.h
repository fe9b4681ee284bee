// Rijndael in CBC mode with PKCS7 padding. With the 128-bit block this is AES. Bad input throws CryptoError.
#pragma once

#include "framework/utils/bytes.h"
#include "framework/utils/security/crypto_error.h"

namespace Tavix {

struct CbcCipher {
  // The IV is one block long.
  Bytes Encrypt(ByteView plain, ByteView key, ByteView iv) const;
  Bytes Decrypt(ByteView encrypted, ByteView key, ByteView iv) const;

  std::size_t BlockBytes() const { return static_cast<std::size_t>(BlockSize) / 8; }

  int BlockSize = 128;  // In bits: 128 or 256.
};

}  // namespace Tavix
