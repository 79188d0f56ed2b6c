#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Keyboard.h"
#include "engine/core/Pointer.h"
#include "engine/platform/InputRecording.h"
#include "engine/platform/RecordingBackend.h"
#include "engine/platform/ReplayBackend.h"

namespace skyhop {
namespace {

const std::vector<Keyboard::Key> kEveryKey = {
    Keyboard::Key::Left,    Keyboard::Key::Right, Keyboard::Key::Up,   Keyboard::Key::Down,
    Keyboard::Key::Confirm, Keyboard::Key::Back,  Keyboard::Key::Pause};

// Three frames of a window's uneven lengths, a swipe across two of them, every key, then quiet.
std::string RecordSample() {
  std::ostringstream text;
  InputRecordingWriter writer(text, {{"seed", "42"}, {"data", "00ff"}});
  writer.AddSetting("scene", "Ingame");
  const Screen screen{540, 960};
  writer.BeginFrame(0.0171, screen);
  writer.Add({{Pointer::Kind::Press, {270.25F, 100.0F}}}, {});
  writer.BeginFrame(1.0 / 60.0, screen);
  writer.Add({{Pointer::Kind::Move, {271.0F, 180.5F}}, {Pointer::Kind::Release, {271.0F, 300.0F}}},
             kEveryKey);
  for (int i = 0; i < 50; ++i) {
    writer.BeginFrame(1.0 / 60.0, screen);
  }
  writer.Finish();
  return text.str();
}

TEST(InputRecordingTest, ReadsBackWhatWasWrittenExactly) {
  const std::string text = RecordSample();
  const InputRecordingParse parsed = ParseInputRecording(text);
  ASSERT_TRUE(parsed.recording) << parsed.error << "\n" << text;
  const InputRecording& recording = *parsed.recording;
  EXPECT_EQ(recording.FrameCount(), 52);
  ASSERT_NE(recording.Setting("scene"), nullptr);
  EXPECT_EQ(*recording.Setting("scene"), "Ingame");
  EXPECT_EQ(*recording.Setting("seed"), "42");
  EXPECT_EQ(recording.screen.height, 960);
  ASSERT_GE(recording.frames.size(), 3U);
  EXPECT_EQ(recording.frames[0].delta, 0.0171);
  EXPECT_EQ(recording.frames[0].pointer[0].position.x, 270.25F);
  EXPECT_EQ(recording.frames[1].delta, 1.0 / 60.0);
  EXPECT_EQ(recording.frames[1].pointer.size(), 2U);
  EXPECT_EQ(recording.frames[1].keys, kEveryKey);
  // The quiet frames take one line.
  EXPECT_NE(text.find("frames 50\n"), std::string::npos) << text;
  std::ostringstream again;
  WriteInputRecording(again, recording);
  EXPECT_EQ(again.str(), text);
}

// A recording fed back through the replay backend reaches the pointer in the same frames.
TEST(InputRecordingTest, TheReplayBackendHandsEachFrameItsInputs) {
  InputRecording recording = *ParseInputRecording(RecordSample()).recording;
  ReplayBackend replay(recording);
  Pointer pointer;
  Keyboard keys;
  std::ostringstream text;
  {
    InputRecordingWriter writer(text, recording.settings);
    RecordingBackend recorder(std::make_unique<ReplayBackend>(recording), writer, Screen{});
    int frames = 0;
    while (true) {
      recorder.NextFrameDelta(60);
      if (!recorder.PumpEvents(pointer, keys)) {
        break;
      }
      pointer.BeginFrame();
      keys.BeginFrame();
      if (frames == 0) {
        EXPECT_TRUE(pointer.WentDown());
      }
      if (frames == 1) {
        EXPECT_TRUE(pointer.WentUp());
        EXPECT_TRUE(keys.WentDown(Keyboard::Key::Left));
      }
      ++frames;
    }
    EXPECT_EQ(frames, 52);
  }
  // The frame that found the recording over is recorded too, as one more quiet frame.
  const InputRecordingParse rerecorded = ParseInputRecording(text.str());
  ASSERT_TRUE(rerecorded.recording) << rerecorded.error;
  EXPECT_EQ(rerecorded.recording->FrameCount(), 53);
}

struct BadRecording {
  const char* name;
  std::string text;
  const char* says;
};

class BadInputRecordingTest : public testing::TestWithParam<BadRecording> {};

TEST_P(BadInputRecordingTest, IsRefusedNamingTheLine) {
  const InputRecordingParse parsed = ParseInputRecording(GetParam().text);
  EXPECT_FALSE(parsed.recording);
  EXPECT_NE(parsed.error.find(GetParam().says), std::string::npos) << parsed.error;
}

const std::string kHead = "skyhop-inputs 1\nscreen 540 960\ndelta 0.016\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, BadInputRecordingTest,
    testing::Values(
        BadRecording{"Empty", "", "line 0: not an input recording"},
        BadRecording{"OtherFile", "{\"level\":1}\n", "line 1: not an input recording"},
        BadRecording{"CutOff", kHead + "frames 10\n", "cut off"},
        BadRecording{"TrailingText", kHead + "end\nframes 2\n", "after the \"end\""},
        BadRecording{"InputWithoutFrame", kHead + "frames 3\npress 1 2\nend\n", "line 5"},
        BadRecording{"FramesBeforeScreen", "skyhop-inputs 1\ndelta 0.1\nframe\nend\n", "line 3"},
        BadRecording{"NegativeDelta", "skyhop-inputs 1\nscreen 5 5\ndelta -1\nend\n", "0 to 60"},
        BadRecording{"NotANumber", kHead + "frame\nmove 1 nan\nend\n", "line 5"},
        BadRecording{"ZeroFrames", kHead + "frames 0\nend\n", "1 or more"},
        BadRecording{"EndlessFrames", kHead + "frames 99999999999999999\nend\n", "1 or more"},
        BadRecording{"HugeScreen", "skyhop-inputs 1\nscreen 99999 5\nend\n", "16384"},
        BadRecording{"UnknownKey", kHead + "frame\nkey jump\nend\n", "key and a key's name"},
        BadRecording{"UnknownLine", kHead + "jump\nend\n", "\"jump\" is not a line"}),
    [](const testing::TestParamInfo<BadRecording>& param) { return param.param.name; });

}  // namespace
}  // namespace skyhop
