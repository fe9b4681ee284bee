#include "config/pack/problems.h"

#include <fmt/format.h>

#include <algorithm>

namespace cfg::pack {

std::string Problem::ToString() const {
  std::string text;
  if (!file.empty()) text = line > 0 ? fmt::format("{}:{}: ", file, line) : file + ": ";
  text += severity == Severity::Warning ? "warning: " : "error: ";
  if (!row.empty()) text += row + (field.empty() ? ": " : ", ");
  if (!field.empty()) text += field + ": ";
  return text + message;
}

void Problems::Add(Problem problem) {
  Problem shared = problem;
  if (!shared.file.empty()) shared.row.clear();
  if (seen_.insert(shared.ToString()).second) problems_.push_back(std::move(problem));
}

std::size_t Problems::CountAtLeast(Severity severity) const {
  return std::ranges::count_if(problems_, [&](const Problem& problem) { return problem.severity >= severity; });
}

std::string Problems::ToString() const {
  std::string text;
  for (const Problem& problem : problems_) text += problem.ToString() + '\n';
  return text;
}

}  // namespace cfg::pack
