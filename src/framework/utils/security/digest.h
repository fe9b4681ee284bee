// Digests as hexadecimal text, in upper case unless asked for lower.
#pragma once

#include "framework/utils/bytes.h"

namespace Tavix::MD5 {

std::string GetHash(ByteView input, bool toLower = false);
std::string GetHash(std::string_view input, bool toLower = false);

}  // namespace Tavix::MD5

namespace Tavix::SHA {

enum class Algorithm { SHA1, SHA256, SHA512 };

std::string GetSHAHash(Algorithm sha, std::string_view input, bool toLower);
std::string GetSHA1Hash(std::string_view input, bool toLower = false);
std::string GetSHA256Hash(std::string_view input, bool toLower = false);
std::string GetSHA512Hash(std::string_view input, bool toLower = false);

}  // namespace Tavix::SHA
