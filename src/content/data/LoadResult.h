#pragma once

#include <optional>
#include <string>
#include <vector>

namespace skyhop {

// What reading a data file gave: the records, or every problem found in it, one line each.
template <class T>
struct LoadResult {
  std::optional<T> value;             // set exactly when there are no problems
  std::vector<std::string> problems;  // each names the file, the entry and the field

  // True when the file was read without a problem.
  bool Ok() const { return problems.empty(); }
};

}  // namespace skyhop
