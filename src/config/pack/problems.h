// What is wrong with some content, gathered so that one run reports all of it.
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace cfg::pack {

enum class Severity {
  Warning,  // Worth mending, but the game runs.
  Error,    // A rule of the game is broken.
  Fatal,    // The source does not say what the rows are, so no pack is written.
};

struct Problem {
  Severity severity = Severity::Error;
  std::string file;  // Empty when a pack is checked without its source.
  int line = 0;
  std::string row;  // "Item 10008", or a table's name alone.
  std::string field;
  std::string message;

  std::string ToString() const;
};

class Problems {
 public:
  // One line of source can yield hundreds of rows; a problem that they share is kept once, and counted for each.
  void Add(Problem problem);

  const std::vector<Problem>& All() const { return problems_; }
  // Counts each row that a problem was found in, as a check of the pack without its source finds them.
  std::size_t CountAtLeast(Severity severity) const;
  // One line for each problem.
  std::string ToString() const;

 private:
  std::vector<Problem> problems_;
  std::vector<std::set<std::string>> rows_;  // for each problem, the rows it was found in
  std::map<std::string, std::size_t> seen_;  // the position of each problem, by its line
};

}  // namespace cfg::pack
