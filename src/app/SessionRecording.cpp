#include "app/SessionRecording.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "content/data/AuthoredDataFolder.h"
#include "content/data/DataChecksum.h"
#include "engine/core/Log.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/RecordingBackend.h"
#include "engine/runtime/Engine.h"
#include "engine/store/KeyValueStore.h"

namespace skyhop {

bool SessionRecording::Start(const Options& options, const EngineConfig& config,
                             std::unique_ptr<Backend>& backend) {
  if (!options.record) {
    return true;
  }
  file_ = *options.record;
  out_.open(file_, std::ios::trunc | std::ios::binary);
  if (!out_) {
    LogError("cannot write the recording to " + file_.string() +
             "; check the folder exists and is writable");
    return false;
  }
  std::vector<std::pair<std::string, std::string>> settings = {
      {"seed", std::to_string(config.seed)}, {"data", DataChecksum(AuthoredDataFolder())}};
  if (options.level) {
    settings.emplace_back("level", std::to_string(*options.level));
  }
  if (options.levels) {
    settings.emplace_back("levels", std::to_string(*options.levels));
  }
  writer_.emplace(out_, std::move(settings));
  if (backend == nullptr) {
    backend = std::make_unique<HeadlessBackend>();
  }
  backend = std::make_unique<RecordingBackend>(std::move(backend), *writer_,
                                               Screen{config.windowWidth, config.windowHeight});
  return true;
}

void SessionRecording::NoteStart(Engine& engine, const std::string& startScene) {
  if (!writer_) {
    return;
  }
  writer_->AddSetting("scene", startScene);
  // The daily reward counts days: the session keeps the day it started on, and so does its
  // replay.
  const std::int32_t today = engine.Calendar().Today();
  engine.Calendar().Pin(today);
  writer_->AddSetting("today", std::to_string(today));
  // Noted before a scene writes anything: its replay starts from an empty save.
  const bool emptySave = engine.Store().IsEmpty();
  writer_->AddSetting(std::string(kSaveSetting),
                      emptySave ? std::string(kEmptySave) : std::string("in-use"));
  if (!emptySave) {
    LogError(
        "recording over a save that already holds progress: the recording will not "
        "replay (a replay starts from an empty save); record with an empty --data-dir");
  }
}

bool SessionRecording::Finish() {
  if (!writer_) {
    return true;
  }
  writer_->Finish();
  if (writer_->Failed()) {
    LogError("the recording " + file_.string() + " could not be written whole; " +
             "check the disk has room");
    return false;
  }
  return true;
}

}  // namespace skyhop
