#include "engine/audio/synth/ChunkedWork.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace skyhop {

std::size_t ChunkedWork::Times(std::size_t count, std::size_t factor) {
  const std::size_t most = std::numeric_limits<std::size_t>::max();
  return factor != 0 && count > most / factor ? most : count * factor;
}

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
  const std::size_t last = first + std::min(entry.chunk, entry.items - first);
  entry.job(first, last);
  entry.done = last;
  if (entry.done >= entry.items) {
    jobs_.pop_front();
  }
  return true;
}

}  // namespace skyhop
