#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace skyhop {
namespace {

TEST(CommandLineTest, ReadsEveryOption) {
  const ParseResult result = ParseCommandLine({"--headless",
                                               "--frames",
                                               "240",
                                               "--seed",
                                               "99",
                                               "--data-dir",
                                               "/tmp/x",
                                               "--scene",
                                               "Ingame",
                                               "--window",
                                               "720x1280",
                                               "--fullscreen",
                                               "--mute",
                                               "--screenshot",
                                               "a.png",
                                               "--fixed-step",
                                               "--level",
                                               "7",
                                               "--fly-through",
                                               "--report",
                                               "-",
                                               "--check-data",
                                               "--frame-stats",
                                               "f.json",
                                               "--record",
                                               "run.inputs",
                                               "--today",
                                               "2026-03-14",
                                               "--tap",
                                               "RewardButton",
                                               "--tap",
                                               "ClaimButton",
                                               "--check-save",
                                               "--export-audio",
                                               "sounds"});
  ASSERT_EQ(result.error, "");
  const Options& o = result.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 240);
  EXPECT_EQ(o.seed, 99U);
  EXPECT_EQ(o.dataDir, std::filesystem::path("/tmp/x"));
  EXPECT_EQ(o.scene, "Ingame");
  EXPECT_EQ(o.windowWidth, 720);
  EXPECT_EQ(o.windowHeight, 1280);
  EXPECT_TRUE(o.fullscreen);
  EXPECT_TRUE(o.mute);
  EXPECT_EQ(o.screenshot, std::filesystem::path("a.png"));
  EXPECT_TRUE(o.fixedStep);
  EXPECT_EQ(o.level, 7);
  EXPECT_TRUE(o.flyThrough);
  EXPECT_EQ(o.report, "-");
  EXPECT_TRUE(o.checkData);
  EXPECT_EQ(o.frameStats, std::filesystem::path("f.json"));
  EXPECT_EQ(o.record, std::filesystem::path("run.inputs"));
  EXPECT_EQ(ParseCommandLine({"--replay", "run.inputs"}).options.replay,
            std::filesystem::path("run.inputs"));
  EXPECT_EQ(o.exportAudio, std::filesystem::path("sounds"));
  EXPECT_EQ(o.today, 20526);
  EXPECT_TRUE(o.checkSave);
  EXPECT_EQ(ParseCommandLine({"--autoplay", "--levels", "3", "--soak-stats", "s.jsonl"})
                .options.soakStats,
            std::filesystem::path("s.jsonl"));
}

struct AutoplayCase {
  std::vector<std::string> arguments;
  bool autoplay;
  std::optional<std::string> skill;
};

class AutoplayCommandLineTest : public testing::TestWithParam<AutoplayCase> {};

TEST_P(AutoplayCommandLineTest, ReadsTheAutopilotAndItsSkill) {
  const ParseResult result = ParseCommandLine(GetParam().arguments);
  ASSERT_EQ(result.error, "");
  EXPECT_EQ(result.options.autoplay, GetParam().autoplay);
  EXPECT_EQ(result.options.autoplaySkill, GetParam().skill);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AutoplayCommandLineTest,
    testing::Values(AutoplayCase{{}, false, std::nullopt},
                    AutoplayCase{{"--autoplay"}, true, std::nullopt},
                    AutoplayCase{{"--autoplay", "--autoplay-skill", "human"}, true, "human"},
                    AutoplayCase{{"--autoplay-skill", "perfect", "--autoplay"}, true, "perfect"},
                    AutoplayCase{{"--autoplay", "--report", "-"}, true, std::nullopt}));

class BadCommandLineTest : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(BadCommandLineTest, IsRefusedWithAReason) {
  EXPECT_NE(ParseCommandLine(GetParam()).error, "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadCommandLineTest,
    testing::Values(
        std::vector<std::string>{"--bogus"}, std::vector<std::string>{"--frames"},
        std::vector<std::string>{"--frames", "-1"}, std::vector<std::string>{"--frames", "ten"},
        std::vector<std::string>{"--frames", "10x"}, std::vector<std::string>{"--seed", "-5"},
        std::vector<std::string>{"--level", "0"},
        std::vector<std::string>{"--level", "99999999999"},
        std::vector<std::string>{"--window", "540"}, std::vector<std::string>{"--window", "0x960"},
        std::vector<std::string>{"--data-dir", ""},
        std::vector<std::string>{"--autoplay-skill", "human"},
        std::vector<std::string>{"--autoplay", "--autoplay-skill", "expert"},
        std::vector<std::string>{"--autoplay", "--autoplay-skill"},
        std::vector<std::string>{"--autoplay", "--fly-through"},
        std::vector<std::string>{"--autoplay-revive", "no"},
        std::vector<std::string>{"--autoplay-claim", "no"},
        std::vector<std::string>{"--autoplay", "--autoplay-claim", "later"},
        std::vector<std::string>{"--autoplay", "--autoplay-revive", "maybe"},
        std::vector<std::string>{"--levels", "3"},
        std::vector<std::string>{"--autoplay", "--levels", "0"},
        std::vector<std::string>{"--autoplay", "--levels", "many"},
        std::vector<std::string>{"--frame-stats"}, std::vector<std::string>{"--record", ""},
        std::vector<std::string>{"--replay", "a", "--record", "b"},
        std::vector<std::string>{"--replay", "a", "--autoplay"},
        std::vector<std::string>{"--today", "2026-02-30"},
        std::vector<std::string>{"--today", "tomorrow"}, std::vector<std::string>{"--tap", ""},
        std::vector<std::string>{"--autoplay", "--soak-stats", "s.jsonl"},
        std::vector<std::string>{"--autoplay", "--levels", "3", "--soak-stats", ""},
        std::vector<std::string>{"--export-audio"}, std::vector<std::string>{"--export-audio", ""},
        std::vector<std::string>{"--press", "PlayButton"},
        std::vector<std::string>{"--press", "@30"},
        std::vector<std::string>{"--press", "PlayButton@0"},
        std::vector<std::string>{"--press", "PlayButton@soon"},
        std::vector<std::string>{"--replay", "a", "--press", "Pause@10"},
        std::vector<std::string>{"--replay", "a", "--tap", "PlayButton"}));

TEST(CommandLineTest, PressesAddUpInTheOrderGiven) {
  const ParseResult result = ParseCommandLine(
      {"--press", "SettingButton@90", "--press", "Pause@200", "--press", "Close@Button@300"});
  ASSERT_EQ(result.error, "");
  ASSERT_EQ(result.options.presses.size(), 3U);
  EXPECT_EQ(result.options.presses[0].what, "SettingButton");
  EXPECT_EQ(result.options.presses[0].frame, 90);
  EXPECT_EQ(result.options.presses[1].what, "Pause");
  EXPECT_EQ(result.options.presses[1].frame, 200);
  // The frame is what follows the last @.
  EXPECT_EQ(result.options.presses[2].what, "Close@Button");
  EXPECT_EQ(result.options.presses[2].frame, 300);
}

// --tap is kept as a short spelling: a press of that button from the first frame on, in turn
// with the other presses.
TEST(CommandLineTest, ATapIsAPressFromTheFirstFrameInTurnWithTheOthers) {
  const ParseResult result =
      ParseCommandLine({"--tap", "RewardButton", "--press", "Pause@200", "--tap", "ClaimButton"});
  ASSERT_EQ(result.error, "");
  ASSERT_EQ(result.options.presses.size(), 3U);
  EXPECT_EQ(result.options.presses[0].what, "RewardButton");
  EXPECT_EQ(result.options.presses[0].frame, 1);
  EXPECT_EQ(result.options.presses[1].what, "Pause");
  EXPECT_EQ(result.options.presses[2].what, "ClaimButton");
  EXPECT_EQ(result.options.presses[2].frame, 1);
}

// --help and the README list the options under the same two headings: what a player uses, and
// what the tests, scripts and level design use.
struct AudienceCase {
  const char* option;
  bool forPlaying;
};

class HelpAudienceTest : public testing::TestWithParam<AudienceCase> {};

TEST_P(HelpAudienceTest, ListsTheOptionOnceUnderItsHeading) {
  const std::string help = UsageText();
  const std::size_t playing = help.find("\nPlaying:\n");
  const std::size_t tools = help.find("\nTests, scripts and level design:\n");
  ASSERT_NE(playing, std::string::npos) << help;
  ASSERT_NE(tools, std::string::npos) << help;
  ASSERT_LT(playing, tools);
  const std::string row = std::string("\n  ") + GetParam().option + " ";
  const std::size_t at = help.find(row);
  ASSERT_NE(at, std::string::npos) << help;
  EXPECT_EQ(help.find(row, at + 1), std::string::npos) << "listed twice";
  EXPECT_EQ(at < tools, GetParam().forPlaying) << help;
}

INSTANTIATE_TEST_SUITE_P(
    Options, HelpAudienceTest,
    testing::Values(AudienceCase{"--help", true}, AudienceCase{"--window", true},
                    AudienceCase{"--seed", true}, AudienceCase{"--level", true},
                    AudienceCase{"--headless", false}, AudienceCase{"--screenshot", false},
                    AudienceCase{"--press", false}, AudienceCase{"--tap", false},
                    AudienceCase{"--export-audio", false}),
    [](const testing::TestParamInfo<AudienceCase>& param) {
      std::string name = param.param.option + 2;
      std::erase(name, '-');
      return name;
    });

TEST(CommandLineTest, TheAutopilotClaimsUnlessToldNo) {
  EXPECT_EQ(ParseCommandLine({"--autoplay"}).options.autoplayClaim, std::nullopt);
  EXPECT_EQ(ParseCommandLine({"--autoplay", "--autoplay-claim", "no"}).options.autoplayClaim,
            false);
  EXPECT_EQ(ParseCommandLine({"--autoplay", "--autoplay-claim", "yes"}).options.autoplayClaim,
            true);
}

// Without a pilot the report is of the player's own runs.
TEST(CommandLineTest, AReportIsTakenWithAPilotOrWithout) {
  EXPECT_EQ(ParseCommandLine({"--report", "out.json", "--headless"}).error, "");
  EXPECT_EQ(ParseCommandLine({"--report", "-", "--fly-through"}).error, "");
  EXPECT_EQ(ParseCommandLine({"--autoplay", "--report", "-"}).error, "");
  EXPECT_EQ(ParseCommandLine({"--fly-through", "--autoplay"}).error,
            "--autoplay and --fly-through each drive the player; choose one");
}

}  // namespace
}  // namespace skyhop
