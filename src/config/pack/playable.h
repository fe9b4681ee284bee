// Whether the game can play a pack that it did not build itself: every rule of the pack's check that needs no assets.
// The default pack is checked whole when it is built, so the start gives it only the walk over its links.
#pragma once

#include <stdexcept>
#include <vector>

#include "config/pack/problems.h"

namespace cfg {
struct Tables;
}

namespace cfg::pack {

// A pack that breaks rules of the game. `errors` holds them all, in the order found; the text names the first.
struct UnplayablePackError : std::runtime_error {
  UnplayablePackError(std::vector<Problem> errors);
  std::vector<Problem> errors;
};

// The errors that the rules find, with no assets to look in. It reads nothing but the tables, so it may run on any
// thread while nothing changes them.
std::vector<Problem> FindErrors(const Tables& tables);

// Throws UnplayablePackError unless the rules find nothing wrong. As free to run on any thread as FindErrors.
void RequirePlayable(const Tables& tables);

}  // namespace cfg::pack
