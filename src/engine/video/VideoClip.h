#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/video/VideoFrame.h"

namespace skyhop {

// An Ogg Theora clip read from a file: its size and timing are known once it is open, and its
// frames decode one after the other. A file that is missing or not a Theora video gives one
// error line and an invalid clip (no frames, zero duration).
class VideoClip {
 public:
  // Reads and indexes `file`; decoding starts with the first call to AdvanceTo.
  explicit VideoClip(std::filesystem::path file);
  ~VideoClip();
  VideoClip(const VideoClip&) = delete;
  VideoClip& operator=(const VideoClip&) = delete;

  [[nodiscard]] const std::filesystem::path& File() const { return file_; }
  // False when the file could not be read as a Theora video.
  [[nodiscard]] bool IsValid() const;
  // Visible picture size in pixels (0 when invalid).
  [[nodiscard]] int Width() const;
  [[nodiscard]] int Height() const;
  // Width over height of the picture as displayed, pixel aspect included (1 when invalid).
  [[nodiscard]] double DisplayAspect() const;
  // Frames per second (0 when invalid).
  [[nodiscard]] double FrameRate() const;
  [[nodiscard]] std::int64_t FrameCount() const;
  // Seconds from the first frame's start to the last frame's end.
  [[nodiscard]] double Duration() const;

  // Decodes forward until `frameIndex` (clamped to the last frame) is the current picture.
  // Asking for an earlier frame than the current one starts again from the beginning.
  // False when there is nothing to decode (invalid clip).
  bool AdvanceTo(std::int64_t frameIndex);
  // The picture of the frame decoded last (index -1 before any).
  [[nodiscard]] const VideoFrame& CurrentFrame() const { return frame_; }

 private:
  struct Stream;
  std::filesystem::path file_;
  std::unique_ptr<Stream> stream_;
  VideoFrame frame_;
};

}  // namespace skyhop
