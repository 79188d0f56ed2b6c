// What the game's sounds cost: reading their recipes and starting the background synthesis
// (what start-up pays on the main thread), making each clip (what the worker pays), and a
// level frame while effects play.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "content/data/GameDataLoader.h"
#include "content/data/MusicDataLoader.h"
#include "content/data/SoundDataLoader.h"
#include "content/scenes/Scenes.h"
#include "content/sound/SynthesisStart.h"
#include "content/sound/SynthesisedSoundBank.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioPlayback.h"
#include "engine/audio/synth/LoopSequencer.h"
#include "engine/audio/synth/SoundSynthesiser.h"
#include "engine/runtime/Engine.h"
#include "services/ServicesManager.h"

namespace skyhop {
namespace {

const std::filesystem::path kData = std::filesystem::path(SKYHOP_SOURCE_DIR) / "data";

const GameData& Data() {
  static const GameData data = std::move(*LoadGameData(kData).value);
  return data;
}

std::string Text(const char* file) {
  std::ifstream in(kData / file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Start-up, main thread: reading and checking sounds.json and music.json.
void BM_ReadAudioData(benchmark::State& state) {
  const std::string sounds = Text("sounds.json");
  const std::string music = Text("music.json");
  for (auto _ : state) {
    benchmark::DoNotOptimize(ParseSoundData(sounds, "sounds.json"));
    benchmark::DoNotOptimize(ParseMusicData(music, "music.json"));
  }
}
BENCHMARK(BM_ReadAudioData)->Unit(benchmark::kMicrosecond);

// Start-up, main thread: making the bank, which hands all the work to its worker.
void BM_StartSoundBank(benchmark::State& state) {
  for (auto _ : state) {
    auto bank = std::make_unique<SynthesisedSoundBank>(Data());
    state.PauseTiming();
    bank.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartSoundBank)->Unit(benchmark::kMicrosecond);

// Worker: every effect, one after another.
void BM_SynthesiseEffects(benchmark::State& state) {
  for (auto _ : state) {
    for (const SoundRecipe& sound : Data().sounds) {
      benchmark::DoNotOptimize(SynthesiseSound(sound));
    }
  }
}
BENCHMARK(BM_SynthesiseEffects)->Unit(benchmark::kMillisecond);

// Worker: one music loop.
void BM_SynthesiseTrack(benchmark::State& state) {
  const MusicRecipe& track = Data().music.at(static_cast<std::size_t>(state.range(0)));
  state.SetLabel(track.name);
  for (auto _ : state) {
    benchmark::DoNotOptimize(SynthesiseMusic(track));
  }
}
BENCHMARK(BM_SynthesiseTrack)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// Main thread without a worker (the browser): the effects and then every track made a frame's
// slice at a time, as SynthesisStart pumps them. The slowest slice is what a frame may lose to
// sound: on the wall clock, and in the thread's own time (the work, without what a busy
// machine's other programs took from it).
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void BM_PumpedSlices(benchmark::State& state) {
  double slowest = 0.0;
  double slowestWork = 0.0;
  int slices = 0;
  for (auto _ : state) {
    const SynthesisedSoundBank bank(Data(), false);
    bank.Begin();
    const auto pump = [&] {
      const auto started = std::chrono::steady_clock::now();
      const double work = ThreadMilliseconds();
      const bool left = bank.Pump(SynthesisStart::kSlice);
      const std::chrono::duration<double, std::milli> took =
          std::chrono::steady_clock::now() - started;
      slowest = std::max(slowest, took.count());
      slowestWork = std::max(slowestWork, ThreadMilliseconds() - work);
      ++slices;
      return left;
    };
    while (pump()) {
    }
    for (const std::string& track : bank.TrackNames()) {
      bank.Prepare(track);
      while (pump()) {
      }
    }
  }
  state.counters["slowest_ms"] = slowest;
  state.counters["slowest_work_ms"] = slowestWork;
  state.counters["slices"] = benchmark::Counter(slices, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PumpedSlices)->Unit(benchmark::kMillisecond)->Iterations(2);

// Main thread: the first PlayMusic of a track hands its clip to the sound device (OpenAL's null
// driver here, which mixes as a sound card would): what that frame pays on top of its own work.
// Each repetition is a new device's first start of the track, as in a game.
void BM_StartMusicOnTheDevice(benchmark::State& state) {
  setenv("ALSOFT_DRIVERS", "null", 0);
  AudioDevice device(false);
  if (device.IsSilent()) {
    state.SkipWithError("OpenAL's null driver did not open");
    return;
  }
  const auto track = SynthesiseMusic(Data().music.front());
  for (auto _ : state) {
    state.PauseTiming();
    // A clip the device has not seen, as every new track is.
    const auto clip = std::make_shared<const AudioClip>(*track);
    AudioPlayback playback;
    state.ResumeTiming();
    playback.Play(device, AudioDevice::VoiceUse::Clip, clip, true, 0.3F, 0.0);
    state.PauseTiming();
    playback.Stop();
    state.ResumeTiming();
  }
  state.SetLabel(track->Name());
}
BENCHMARK(BM_StartMusicOnTheDevice)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

// A headless level frame with three effects sounding on the effect source.
void BM_FrameWithThreeEffects(benchmark::State& state) {
  auto data = std::make_shared<const GameData>(Data());
  Engine engine{EngineConfig{}};
  RegisterScenes(engine.Scenes(), data, GameOptions{});
  (void)engine.Scenes().LoadNow(engine, "Ingame");
  for (int i = 0; i < 60 * 3; ++i) {
    engine.RunFrame();
  }
  SoundManager& sound = ServicesManager::Instance(engine)->GetSoundManager();
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % 20 == 0) {  // each lasts longer than 20 frames, so three always sound
      sound.PlaySound(sound.PlayerFalled());
      sound.PlaySound(sound.Unlock());
      sound.PlaySound(sound.LevelCompleted());
    }
    engine.RunFrame();
  }
}
BENCHMARK(BM_FrameWithThreeEffects)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace skyhop
