// A mistake in the source. Whoever catches it knows the place, and adds the file, line, row and field.
#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace cfg::pack {

class ContentError : public std::runtime_error {
 public:
  template <typename... Args>
  explicit ContentError(fmt::format_string<Args...> message, Args&&... args)
      : std::runtime_error(fmt::format(message, std::forward<Args>(args)...)) {}
};

}  // namespace cfg::pack
