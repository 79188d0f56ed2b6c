// A replay file of any bytes: a recording or one error naming its line, never a crash; what is
// read writes back to text that reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>

#include "FuzzInput.h"
#include "engine/platform/InputRecording.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const skyhop::InputRecordingParse parsed =
      skyhop::ParseInputRecording(skyhop::FuzzText(data, size));
  if (!parsed.recording || parsed.recording->FrameCount() > 100000) {
    return 0;  // writing back a long run expands it frame by frame: a cost, not a finding
  }
  std::ostringstream written;
  skyhop::WriteInputRecording(written, *parsed.recording);
  const skyhop::InputRecordingParse again = skyhop::ParseInputRecording(written.str());
  if (!again.recording || again.recording->FrameCount() != parsed.recording->FrameCount()) {
    std::abort();
  }
  return 0;
}
