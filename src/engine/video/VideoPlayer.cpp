/*
 * Plays one clip against the frame clock. Play records a start time, and the time into the clip,
 * the frame due and the end are worked out from it. Update ends playback, while pictures are
 * decoded only when DecodeCurrentFrame is called. Play and Stop change the playing flag and the
 * VideoSystem registration together.
 */
#include "engine/video/VideoPlayer.h"

#include <cmath>
#include <utility>

#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/SystemRegistry.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoSystem.h"

namespace skyhop {

namespace {
// Frame times add up in floating point; an end time this close counts as reached.
constexpr double kTimeSlack = 1e-9;
}  // namespace

VideoPlayer::VideoPlayer(const VideoPlayer& other)
    : Cloneable<VideoPlayer>(other), clipFile_(other.clipFile_), playOnStart_(other.playOnStart_) {}

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetClipFile(std::filesystem::path file) {
  if (file == clipFile_) {
    return;
  }
  // Stop comes first so the player is unregistered before its clip goes; the null clip makes the
  // next Play read the new file.
  Stop();
  clipFile_ = std::move(file);
  clip_.reset();
}

void VideoPlayer::Play() {
  if (!IsActiveAndEnabled()) {
    return;
  }
  if (clip_ == nullptr) {
    clip_ = std::make_unique<VideoClip>(clipFile_);
  }
  playing_ = true;
  startTime_ = Now();
  // A replay must not match the index left from the last run, or the first decode would skip
  // AdvanceTo.
  decodedIndex_ = -1;
  ++pictureStamp_;
  Systems().Get<VideoSystem>().Register(*this);
}

void VideoPlayer::Stop() {
  if (!playing_) {
    return;
  }
  playing_ = false;
  ++pictureStamp_;
  Systems().Get<VideoSystem>().Unregister(*this);
}

double VideoPlayer::Time() const {
  return playing_ ? Now() - startTime_ : 0.0;
}

const VideoFrame* VideoPlayer::DecodeCurrentFrame() {
  if (!playing_ || clip_ == nullptr || !clip_->IsValid()) {
    return nullptr;
  }
  // At 25 frames per second, 0.1 s gives 2.5, so frame 2 is due; the slack lifts 2.9999999999 to
  // frame 3.
  const auto due = static_cast<std::int64_t>(std::floor(Time() * clip_->FrameRate() + kTimeSlack));
  if (due != decodedIndex_) {
    clip_->AdvanceTo(due);
    decodedIndex_ = due;
    ++pictureStamp_;
  }
  const VideoFrame& frame = clip_->CurrentFrame();
  return frame.luma.samples.empty() ? nullptr : &frame;
}

void VideoPlayer::Start() {
  if (playOnStart_) {
    Play();
  }
}

void VideoPlayer::Update() {
  if (playing_ && Time() + kTimeSlack >= clip_->Duration()) {
    EndPlayback();
  }
}

void VideoPlayer::OnDisable() {
  Stop();
}

double VideoPlayer::Now() const {
  return Systems().Get<FrameClock>().Time();
}

void VideoPlayer::EndPlayback() {
  // Stopping before raising lets a listener call Play again without this Stop undoing it.
  Stop();
  endReached_.Raise(*this);
}

}  // namespace skyhop
