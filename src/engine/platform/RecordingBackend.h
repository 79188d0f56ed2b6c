#pragma once

#include <memory>
#include <utility>

#include "engine/platform/Backend.h"
#include "engine/platform/InputRecording.h"

namespace skyhop {

// Runs on another backend and writes down what the frames received: each frame's length and
// the pointer and key events about to be applied, whoever queued them (the platform, an
// autopilot), so that a replay can hand the same frames the same inputs.
class RecordingBackend final : public Backend {
 public:
  // `configured` is the screen where the inner backend has no drawable (headless).
  RecordingBackend(std::unique_ptr<Backend> inner, InputRecordingWriter& writer,
                   const Screen& configured);

  [[nodiscard]] bool IsHeadless() const override { return inner_->IsHeadless(); }
  bool PumpEvents(Pointer& input, Keyboard& keys) override;
  [[nodiscard]] std::optional<Screen> DrawableSize() const override {
    return inner_->DrawableSize();
  }
  [[nodiscard]] bool IsSuspended() const override { return inner_->IsSuspended(); }
  void OnGoingAway(const std::function<void()>& away) override { inner_->OnGoingAway(away); }
  double NextFrameDelta(int targetFrameRate) override;
  void Render(const FrameDraw& draw) override { inner_->Render(draw); }
  void EndFrame(int targetFrameRate) override { inner_->EndFrame(targetFrameRate); }
  bool SaveScreenshot(const std::filesystem::path& file, const FrameDraw& draw) override {
    return inner_->SaveScreenshot(file, draw);
  }

 private:
  std::unique_ptr<Backend> inner_;
  InputRecordingWriter& writer_;
  Screen configured_;
  double delta_ = -1.0;  // the frame begun and not yet pumped
};

}  // namespace skyhop
