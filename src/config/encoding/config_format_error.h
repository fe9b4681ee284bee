// The failure of a pack that cannot be read.
#pragma once

#include <stdexcept>

namespace Tavix {

class ConfigFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Tavix
