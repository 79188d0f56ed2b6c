#include "engine/audio/synth/ChunkedWork.h"

#include <algorithm>
#include <utility>

namespace skyhop {

void ChunkedWork::Add(std::size_t items, std::size_t chunk, Job job) {
  jobs_.push_back({items, std::max<std::size_t>(chunk, 1), 0, std::move(job)});
}

bool ChunkedWork::RunChunk() {
  if (jobs_.empty()) {
    return false;
  }
  // The job may add jobs behind it as it runs; a deque keeps this one where it is.
  Entry& entry = jobs_.front();
  const std::size_t first = entry.done;
  const std::size_t last = std::min(entry.items, first + entry.chunk);
  entry.job(first, last);
  entry.done = last;
  if (entry.done >= entry.items) {
    jobs_.pop_front();
  }
  return true;
}

}  // namespace skyhop
