// The error of a text that does not have the form it should.
#pragma once

#include <stdexcept>

namespace Engine {

class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Engine
