#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace skyhop {

// An authored list that the records using it share; the level plan points at the very list the
// level data holds instead of copying it.
template <class T>
using SharedList = std::shared_ptr<const std::vector<T>>;

// A new shared list holding `items` (the empty list when none are given).
template <class T>
SharedList<T> MakeSharedList(std::vector<T> items = {}) {
  return std::make_shared<const std::vector<T>>(std::move(items));
}

// `list` itself, or a new empty list in place of null.
template <class T>
SharedList<T> OrEmptyList(SharedList<T> list) {
  return list != nullptr ? std::move(list) : MakeSharedList<T>();
}

}  // namespace skyhop
