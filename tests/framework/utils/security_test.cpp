/*
 * Checks the ciphers, digests, key derivation and Base64 against fixed expected values, and
 * against themselves by reading back what they wrote. Two small helpers turn hex text into bytes
 * and back, so that expected values can stand as text. Where output differs from call to call, as
 * with the password form of AES and with RSA, the tests check sizes, round trips and the exception
 * type instead of the bytes.
 */
#include "engine/format/format_error.h"
#include "framework/utils/security/aes.h"
#include "framework/utils/security/base64.h"
#include "framework/utils/security/digest.h"
#include "framework/utils/security/keys.h"
#include "framework/utils/security/rijndael256.h"
#include "framework/utils/security/rsa.h"
#include "support/engine_test.h"

namespace Tavix {
namespace {

using SecurityTest = EngineTest;

constexpr std::string_view kKey = "0123456789abcdef";
constexpr std::string_view kIv = "fedcba9876543210";

// Reads two digits at a time, so "2b7e" gives the bytes 0x2b and 0x7e. The text needs an even
// number of digits: a last one left alone would be read as a byte of its own.
Bytes FromHex(const std::string& hex) {
  Bytes bytes;
  for (size_t i = 0; i < hex.size(); i += 2) bytes.push_back(std::stoi(hex.substr(i, 2), nullptr, 16));
  return bytes;
}

// The format applies to each byte, which keeps leading zeros: 0x0a gives "0a", so the text is
// always twice as long as the bytes.
std::string Hex(ByteView bytes) {
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

TEST_F(SecurityTest, TheWideBlockMatchesThePublishedVectors) {
  const Bytes key = FromHex("2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe");
  Rijndael256::Block plain;
  std::ranges::copy(FromHex("3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8"), plain.begin());
  // One 32-byte key is cut to its first 16, 24 and 32 bytes, while the block stays at 32 bytes for
  // each key size.
  for (const auto& [keySize, expected] :
       {std::pair{16, "7d15479076b69a46ffb3b3beae97ad8313f622f67fedb487de9f06b9ed9c8f19"},
        {24, "5d7101727bb25781bf6715b0e6955282b9610e23a43c2eb062699f0ebf5887b2"},
        {32, "a49406115dfb30a40418aafa4869b7c6a886ff31602a7dd19c889dc64f7e4e7a"}}) {
    const Rijndael256 cipher(ByteView(key).first(keySize));
    EXPECT_EQ(Hex(cipher.Encrypt(plain)), expected);
    EXPECT_EQ(cipher.Decrypt(cipher.Encrypt(plain)), plain);
  }
}

TEST_F(SecurityTest, DigestsAndKeysMatchThePublishedVectors) {
  EXPECT_EQ(MD5::GetHash("abc"), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(SHA::GetSHA1Hash("abc", true), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(SHA::GetSHA256Hash("abc"), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
  // The 64-byte digest is 128 digits long, so this compares the last 16 bytes. The flag asks for
  // lower case; without it the digits come in upper case.
  EXPECT_EQ(SHA::GetSHA512Hash("abc", true).substr(96), "454d4423643ce80e2a9ac94fa54ca49f");
  EXPECT_EQ(Hex(DeriveKey("password", AsBytes("salt"), 4096, 20)), "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633");
  const Bytes aes =
      CbcCipher().Encrypt(FromHex("6bc1bee22e409f96e93d7e117393172a"), FromHex("2b7e151628aed2a6abf7158809cf4f3c"),
                          FromHex("000102030405060708090a0b0c0d0e0f"));
  // The input fills one 16-byte block exactly. The comparison stops after that block, since what
  // follows it comes from the padding.
  EXPECT_EQ(Hex(aes).substr(0, 32), "7649abac8119b246cee98e9b12e9197d");
}

TEST_F(SecurityTest, ThePasswordFormReadsWhatAnotherLibraryWrote) {
  EXPECT_EQ(AES::Decrypt("AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKissLS4vMDEyMzQ1Njc4OTo7PD0+P7"
                         "5KwlMnirSbVDATpO+vU56NEUuss9gW9n75zwdzuT0lL+AmSnWn66QNyENYUJKhWxLVdXZ14QkpX8gi5Ckt724=",
                         "口令"),
            "道可道，非常道。名可名，非常名。");
}

TEST_F(SecurityTest, ThePasswordFormIsSaltedAndPadded) {
  for (const size_t size : {0, 31, 32, 100}) {
    const Bytes plain(size, 'x');
    const Bytes encrypted = AES::Encrypt(plain, "password");
    // 64 bytes precede the blocks, and padding adds 1 to 32 bytes, so a full block gains another:
    // 31 bytes give 96, 32 give 128 and 100 give 192.
    EXPECT_EQ(encrypted.size(), 64 + 32 * (size / 32 + 1));
    EXPECT_NE(encrypted, AES::Encrypt(plain, "password"));
    EXPECT_EQ(AES::Decrypt(encrypted, "password"), plain);
  }
  // With 16-byte blocks an empty text takes 32 bytes in front and one block of padding, 48 in all.
  // The setting is static, so it comes after the checks that count on 32-byte blocks.
  AES::UpdateEncryptionKeySize(16, 128, 128);
  EXPECT_EQ(AES::Encrypt(Bytes(), "password").size(), 48U);
}

TEST_F(SecurityTest, DamagedInputIsRefusedOrReadsDifferently) {
  const Bytes plain(20, 'x');
  const Bytes encrypted = AES::Encrypt(plain, "password");
  for (size_t i = 0; i < encrypted.size(); ++i) {
    // Each shorter prefix must throw, including the empty one and those that end on a block
    // boundary.
    EXPECT_THROW(AES::Decrypt(ByteView(encrypted).first(i), "password"), CryptoError);
    Bytes damaged = encrypted;
    damaged[i] ^= 0x80;
    // A flipped bit either breaks the padding or changes what is read.
    bool refused = false;
    Bytes read;
    try {
      read = AES::Decrypt(damaged, "password");
    } catch (const CryptoError&) {
      refused = true;
    }
    EXPECT_TRUE(refused || read != plain) << i;
  }
  // Covers a wrong length, misplaced padding and foreign characters. The last text is 12 bytes in
  // UTF-8, so its length alone would pass.
  for (const char* bad : {"QQ=", "Q===", "QQ==QQ==", "====", "QUJD----", "道道道道"})
    EXPECT_THROW(Base64::Decode(bad), FormatError) << bad;
}

TEST_F(SecurityTest, TheKeyAndIvFormIsStandardAes) {
  EXPECT_EQ(AES::Encrypt("修仙", kKey, kIv), "0fQc+qydlmcpn6SIrEHCDQ==");
  // Blank text comes back unchanged from both directions: it is neither padded into a block nor
  // read as Base64.
  EXPECT_EQ(AES::Encrypt("  ", kKey, kIv) + AES::Decrypt("\t", kKey, kIv), "  \t");
  EXPECT_THROW(AES::Encrypt("x", "short", kIv), CryptoError);
  EXPECT_THROW(AES::Encrypt("x", kKey, "short"), CryptoError);
  // The same two characters in UTF-8, UTF-16 little-endian and UTF-16 big-endian, each behind its
  // byte order mark. The round trip drops the mark and gives UTF-8; the second character needs a
  // surrogate pair in UTF-16.
  for (const char* marked : {"efbbbfe4bfaef0a08080", "fffeee4f40d800dc", "feff4feed840dc00"}) {
    EXPECT_EQ(AES::Decrypt(AES::Encrypt(AsText(FromHex(marked)), kKey, kIv), kKey, kIv), "修\U00020000");
  }
}

TEST_F(SecurityTest, RsaKeysTravelAsXml) {
  const auto [publicKey, privateKey] = RSA::GenerateKeyPair(1024);
  EXPECT_TRUE(publicKey.ends_with("</Modulus><Exponent>AQAB</Exponent></RSAKeyValue>"));
  const std::string encrypted = RSA::Encrypt("修仙", publicKey);
  EXPECT_EQ(RSA::Decrypt(encrypted, privateKey), "修仙");
  EXPECT_THROW(RSA::Decrypt(encrypted, publicKey), CryptoError);
  // A 1024-bit modulus makes 128-byte blocks, of which the padding takes at least 11: 128 - 11 =
  // 117.
  EXPECT_EQ(RSA::Encrypt(Bytes(117), publicKey).size(), 128U) << "the most that the padding leaves room for";
  EXPECT_THROW(RSA::Encrypt(Bytes(118), publicKey), CryptoError);
  EXPECT_THROW(RSA::Encrypt("x", "<RSAKeyValue><Modulus>AA==</Modulus><Exponent>AA==</Exponent></RSAKeyValue>"),
               CryptoError);
}

}  // namespace
}  // namespace Tavix
