// The two forms in which the game stores and exchanges encrypted data. Bad input throws CryptoError or FormatError.
#pragma once

#include "framework/utils/security/cbc_cipher.h"

namespace Tavix::AES {

// The password form: salt, IV, cipher text. Its block has 256 bits, so it is Rijndael but not AES proper.
Bytes Encrypt(ByteView input, std::string_view password);
Bytes Decrypt(ByteView input, std::string_view password);
// The same between text and Base64.
std::string Encrypt(std::string_view input, std::string_view password);
std::string Decrypt(std::string_view input, std::string_view password);

// The key-and-IV form: AES between text and Base64. Blank text is passed through.
std::string Encrypt(std::string_view input, std::string_view key, std::string_view iv);
std::string Decrypt(std::string_view input, std::string_view key, std::string_view iv);

// The cipher and the sizes of the password form: salt and key in bytes, block and key in bits.
CbcCipher CreateCipher();
void UpdateEncryptionKeySize(int bufferKeySize = 32, int blockSize = 256, int keySize = 256);

}  // namespace Tavix::AES
