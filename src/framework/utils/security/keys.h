// Where keys, salts and IVs come from.
#pragma once

#include "framework/utils/bytes.h"

namespace Tavix {

Bytes SecureRandomBytes(std::size_t count);

// PBKDF2 over HMAC-SHA-1.
Bytes DeriveKey(std::string_view password, ByteView salt, int iterations, std::size_t length);

}  // namespace Tavix
