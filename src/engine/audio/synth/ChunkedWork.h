#pragma once

#include <cstddef>
#include <deque>
#include <functional>

namespace skyhop {

// Long work cut into chunks that each take a small, known share of a frame: jobs run in the
// order they were added, each over its items a chunk at a time, and a job may add more jobs as
// it runs (they come after everything already added). The items of a job are handed over in
// order, so the work does the same operations in the same order however it is chunked.
class ChunkedWork {
 public:
  // Runs over the items [first, last) of its job.
  using Job = std::function<void(std::size_t first, std::size_t last)>;

  // `count` times `factor`, or the largest size where that does not fit: a chunk's size made
  // from a piece's, which may be as large as a size goes.
  [[nodiscard]] static std::size_t Times(std::size_t count, std::size_t factor);

  // A job over `items` items, at most `chunk` at a time (at least one); a job of no items runs
  // once over an empty range, in its turn.
  void Add(std::size_t items, std::size_t chunk, Job job);
  // Runs the next chunk; false when there was none left.
  bool RunChunk();
  [[nodiscard]] bool Empty() const { return jobs_.empty(); }
  void Clear() { jobs_.clear(); }

 private:
  struct Entry {
    std::size_t items = 0;
    std::size_t chunk = 1;
    std::size_t done = 0;
    Job job;
  };
  std::deque<Entry> jobs_;
};

}  // namespace skyhop
