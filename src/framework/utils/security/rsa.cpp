#include "framework/utils/security/rsa.h"

#include <fmt/format.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>

#include <memory>

#include "framework/utils/security/base64.h"

namespace Tavix::RSA {
namespace {

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* pointer) { Free(pointer); })>;
using Key = Owned<EVP_PKEY, EVP_PKEY_free>;
using Context = Owned<EVP_PKEY_CTX, EVP_PKEY_CTX_free>;
using Number = Owned<BIGNUM, BN_clear_free>;

struct KeyElement {
  std::string_view tag;
  const char* parameter;
  int sizeDivisor;  // Readers expect the number padded to this fraction of the modulus; 0 for no padding.
};

constexpr KeyElement kElements[] = {
    {"Modulus", OSSL_PKEY_PARAM_RSA_N, 1},
    {"Exponent", OSSL_PKEY_PARAM_RSA_E, 0},
    {"P", OSSL_PKEY_PARAM_RSA_FACTOR1, 2},
    {"Q", OSSL_PKEY_PARAM_RSA_FACTOR2, 2},
    {"DP", OSSL_PKEY_PARAM_RSA_EXPONENT1, 2},
    {"DQ", OSSL_PKEY_PARAM_RSA_EXPONENT2, 2},
    {"InverseQ", OSSL_PKEY_PARAM_RSA_COEFFICIENT1, 2},
    {"D", OSSL_PKEY_PARAM_RSA_D, 1},
};
constexpr std::span<const KeyElement> kPrivateElements = kElements;
constexpr std::span<const KeyElement> kPublicElements = kPrivateElements.first(2);

constexpr const char* kBadKey = "The RSA key text does not parse";

Context NewContext() {
  return Context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
}

std::string WriteKey(const Key& key, std::span<const KeyElement> elements) {
  std::string xml;
  for (const auto& [tag, parameter, sizeDivisor] : elements) {
    BIGNUM* value = nullptr;
    CryptoError::Unless(EVP_PKEY_get_bn_param(key.get(), parameter, &value), "The RSA key is incomplete");
    const Number number(value);
    const int size = std::max(BN_num_bytes(value), sizeDivisor ? EVP_PKEY_get_size(key.get()) / sizeDivisor : 0);
    Bytes bytes(size);
    BN_bn2binpad(value, bytes.data(), size);
    xml += fmt::format("<{0}>{1}</{0}>", tag, Base64::Encode(bytes));
  }
  return "<RSAKeyValue>" + xml + "</RSAKeyValue>";
}

std::string_view Content(std::string_view xml, std::string_view tag) {
  const std::string open = fmt::format("<{}>", tag);
  const auto start = xml.find(open);
  const auto end = xml.find(fmt::format("</{}>", tag), start);
  CryptoError::Unless(end != std::string_view::npos, kBadKey);
  return xml.substr(0, end).substr(start + open.size());
}

Key ReadKey(std::string_view xml, std::span<const KeyElement> elements) {
  const Owned<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free> builder(OSSL_PARAM_BLD_new());
  std::vector<Number> numbers;  // The builder only points at them.
  for (const KeyElement& element : elements) {
    const Bytes bytes = Base64::DecodeBytes(Content(Content(xml, "RSAKeyValue"), element.tag));
    numbers.emplace_back(BN_bin2bn(bytes.data(), static_cast<int>(bytes.size()), nullptr));
    CryptoError::Unless(
        !bytes.empty() && OSSL_PARAM_BLD_push_BN(builder.get(), element.parameter, numbers.back().get()), kBadKey);
  }
  const Owned<OSSL_PARAM, OSSL_PARAM_free> parameters(OSSL_PARAM_BLD_to_param(builder.get()));
  const Context context = NewContext();
  EVP_PKEY* key = nullptr;
  CryptoError::Unless(EVP_PKEY_fromdata_init(context.get()) > 0 &&
                          EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_KEYPAIR, parameters.get()) > 0,
                      kBadKey);
  return Key(key);
}

// PKCS #1 v1.5 is the library's default padding.
Bytes Transform(const Key& key, ByteView input, auto begin, auto run) {
  const Context context(EVP_PKEY_CTX_new_from_pkey(nullptr, key.get(), nullptr));
  Bytes output(std::max(1, EVP_PKEY_get_size(key.get())));
  std::size_t size = output.size();
  CryptoError::Unless(
      begin(context.get()) > 0 && run(context.get(), output.data(), &size, input.data(), input.size()) > 0,
      "The data does not fit the RSA key");
  output.resize(size);
  return output;
}

}  // namespace

KeyPair GenerateKeyPair(int keySize) {
  const Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<std::size_t>(std::max(0, keySize))));
  CryptoError::Unless(key != nullptr, "There is no RSA key of that size");
  return {WriteKey(key, kPublicElements), WriteKey(key, kPrivateElements)};
}

Bytes Encrypt(ByteView input, std::string_view publicKey) {
  return Transform(ReadKey(publicKey, kPublicElements), input, EVP_PKEY_encrypt_init, EVP_PKEY_encrypt);
}

Bytes Decrypt(ByteView input, std::string_view privateKey) {
  return Transform(ReadKey(privateKey, kPrivateElements), input, EVP_PKEY_decrypt_init, EVP_PKEY_decrypt);
}

std::string Encrypt(std::string_view input, std::string_view publicKey) {
  return Base64::Encode(Encrypt(AsBytes(input), publicKey));
}

std::string Decrypt(std::string_view input, std::string_view privateKey) {
  return std::string(AsText(Decrypt(Base64::DecodeBytes(input), privateKey)));
}

}  // namespace Tavix::RSA
