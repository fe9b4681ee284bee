// The name of a parameterised case, from the phrase that describes it: "a round of plots" is a_round_of_plots.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace Engine {

inline std::string CaseName(std::string_view phrase) {
  std::string name;
  for (const char c : phrase) {
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    if (c == ' ' || c == '-') name += '_';
  }
  return name;
}

}  // namespace Engine
