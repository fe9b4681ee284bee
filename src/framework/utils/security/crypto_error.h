// The error of a key, an IV or a cipher text that cannot be used.
#pragma once

#include <stdexcept>

#include "framework/namespace.h"

namespace Tavix {

class CryptoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;

  static void Unless(bool condition, const char* message) {
    if (!condition) throw CryptoError(message);
  }
};

}  // namespace Tavix
