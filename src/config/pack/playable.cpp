/*
 * Runs every rule over the tables without assets or source positions, and turns what is left after
 * dropping warnings into an exception.
 */
#include "config/pack/playable.h"

#include <fmt/format.h>

#include "config/pack/rules/rules.h"

namespace cfg::pack {

// The text calls front(), so the list must not be empty; RequirePlayable sees to that. The base is
// initialized before the member, so the text is made before the list is moved away.
UnplayablePackError::UnplayablePackError(std::vector<Problem> found)
    : std::runtime_error(found.size() == 1
                             ? fmt::format("The table pack breaks a rule of the game: {}", found.front().ToString())
                             : fmt::format("The table pack breaks {} rules of the game, the first: {}", found.size(),
                                           found.front().ToString())),
      errors(std::move(found)) {}

std::vector<Problem> FindErrors(const Tables& tables) {
  Problems problems;
  const SourceMap sources;
  Validator validator(tables, sources, nullptr, problems);
  CheckAll(validator);
  std::vector<Problem> errors;
  for (const Problem& problem : problems.All()) {
    // Relies on the order of Severity, in which Fatal stands above Error.
    if (problem.severity >= Severity::Error) errors.push_back(problem);
  }
  return errors;
}

void RequirePlayable(const Tables& tables) {
  if (std::vector<Problem> errors = FindErrors(tables); !errors.empty()) throw UnplayablePackError(std::move(errors));
}

}  // namespace cfg::pack
