#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace skyhop {

class VideoClip;
struct VideoFrame;

// Plays an Ogg Theora clip full-screen, following the game clock, and tells its listeners when
// the clip is over. Headless runs follow the clip's timing without decoding its pictures. A clip
// that cannot be read gives one error line and ends at once, so whatever waits for the end
// still goes on. Deactivating the object stops playback without the end event.
class VideoPlayer final : public Cloneable<VideoPlayer> {
 public:
  VideoPlayer();
  // Copies the authored settings only; listeners and playback stay with the original.
  VideoPlayer(const VideoPlayer& other);
  ~VideoPlayer() override;

  // The clip to play; a different file is read at the next Play (and stops this one).
  void SetClipFile(std::filesystem::path file);
  [[nodiscard]] const std::filesystem::path& ClipFile() const { return clipFile_; }
  // Whether the clip starts by itself before the component's first frame (on by default).
  void SetPlayOnStart(bool playOnStart) { playOnStart_ = playOnStart; }
  [[nodiscard]] bool PlayOnStart() const { return playOnStart_; }

  // Starts the clip from its beginning, reading the file the first time. Ignored while the
  // object is not active in the scene.
  void Play();
  // Ends playback without raising the end event.
  void Stop();
  [[nodiscard]] bool IsPlaying() const { return playing_; }
  // Seconds into the clip (0 when stopped).
  [[nodiscard]] double Time() const;
  // The clip as read at the first Play; null before that.
  [[nodiscard]] const VideoClip* Clip() const { return clip_.get(); }

  // Raised once per Play: in the first frame step at or after the clip's end, or in the first
  // frame step after Play when the clip cannot be played.
  [[nodiscard]] Event<VideoPlayer&>& EndReached() { return endReached_; }

  // Decodes up to the frame due now and returns its picture; null when there is none to show.
  // The video system calls this when drawing, so headless runs never decode.
  const VideoFrame* DecodeCurrentFrame();
  // Grows whenever DecodeCurrentFrame may return a different picture.
  [[nodiscard]] std::uint64_t PictureStamp() const { return pictureStamp_; }

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  [[nodiscard]] double Now() const;
  void EndPlayback();

  std::filesystem::path clipFile_;
  bool playOnStart_ = true;
  std::unique_ptr<VideoClip> clip_;
  bool playing_ = false;
  double startTime_ = 0.0;
  std::int64_t decodedIndex_ = -1;
  std::uint64_t pictureStamp_ = 0;
  Event<VideoPlayer&> endReached_;
};

}  // namespace skyhop
