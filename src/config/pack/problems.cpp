/*
 * Merges problems that read the same, remembers the rows behind each, and writes them out as
 * lines.
 */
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
  // With a source line known, the row is left out of the comparison: one line that breaks a rule
  // in Item 1 and Item 2 gives one problem with two rows. Without a file, the row keeps them
  // apart.
  if (!shared.file.empty()) shared.row.clear();
  const auto [found, isNew] = seen_.try_emplace(shared.ToString(), problems_.size());
  if (isNew) rows_.emplace_back();
  // Must come before the move below, which empties problem. A set counts a row once however often
  // it is added.
  rows_[found->second].insert(problem.row);
  if (isNew) problems_.push_back(std::move(problem));
}

std::size_t Problems::CountAtLeast(Severity severity) const {
  std::size_t count = 0;
  for (std::size_t i = 0; i < problems_.size(); ++i) {
    if (problems_[i].severity >= severity) count += rows_[i].size();
  }
  return count;
}

std::string Problems::ToString() const {
  std::string text;
  for (std::size_t i = 0; i < problems_.size(); ++i) {
    text += problems_[i].ToString();
    if (rows_[i].size() > 1) text += fmt::format(" ({} rows)", rows_[i].size());
    text += '\n';
  }
  return text;
}

}  // namespace cfg::pack
