#pragma once

#include <optional>
#include <utility>

namespace skyhop {

// The exit status of a command line, or of the files it names, that cannot be used.
inline constexpr int kUsageError = 2;
// The exit status of data files, or of a replay, that cannot be played.
inline constexpr int kDataError = 2;

// What a step of the program gives: the value to go on with, or the status to exit with (the
// step has already said why, in one line, or printed what was asked for).
template <class T>
struct ExitOr {
  std::optional<T> value;
  int status = 0;

  static ExitOr Go(T value) { return {std::move(value), 0}; }
  static ExitOr Exit(int status) { return {std::nullopt, status}; }
};

}  // namespace skyhop
