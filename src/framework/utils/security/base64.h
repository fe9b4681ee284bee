// Base64 with the standard alphabet, "=" padding and no line breaks.
#pragma once

#include "framework/utils/bytes.h"

namespace Tavix::Base64 {

std::string Encode(ByteView input);
std::string Encode(std::string_view input);

// Both skip white space, and throw FormatError for anything else that is not Base64.
Bytes DecodeBytes(std::string_view input);
std::string Decode(std::string_view input);

}  // namespace Tavix::Base64
