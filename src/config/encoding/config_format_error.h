// The failure of a pack that cannot be read.
#pragma once

#include <stdexcept>

namespace Tavix {

class ConfigFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file that is no pack at all, rather than a pack that is damaged.
class NotAPackError : public ConfigFormatError {
 public:
  using ConfigFormatError::ConfigFormatError;
};

}  // namespace Tavix
