// RSA with PKCS #1 v1.5 padding and keys as <RSAKeyValue> XML. Bad input throws CryptoError or FormatError.
#pragma once

#include "framework/utils/bytes.h"
#include "framework/utils/security/crypto_error.h"

namespace Tavix::RSA {

struct KeyPair {
  std::string publicKey;
  std::string privateKey;
};

KeyPair GenerateKeyPair(int keySize);

Bytes Encrypt(ByteView input, std::string_view publicKey);
Bytes Decrypt(ByteView input, std::string_view privateKey);
// The same between text and Base64.
std::string Encrypt(std::string_view input, std::string_view publicKey);
std::string Decrypt(std::string_view input, std::string_view privateKey);

}  // namespace Tavix::RSA
