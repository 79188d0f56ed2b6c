#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "autopilot/ScriptedPress.h"

namespace skyhop {

// Everything the command line can ask for.
struct Options {
  bool help = false;
  bool version = false;
  bool headless = false;
  std::optional<std::int64_t> frames;
  std::optional<std::uint64_t> seed;
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::string> scene;
  int windowWidth = 540;
  int windowHeight = 960;
  bool fullscreen = false;
  bool windowPlacementGiven = false;  // --window or --fullscreen: not the remembered placement
  bool mute = false;
  std::optional<std::filesystem::path> screenshot;
  bool fixedStep = false;
  bool checkData = false;
  std::optional<int> level;
  bool flyThrough = false;
  std::optional<std::string> report;  // a file, or "-" for stdout
  bool autoplay = false;
  std::optional<std::string> autoplaySkill;          // "perfect" or "human"
  std::optional<std::filesystem::path> exportAudio;  // folder for the WAV files
  std::optional<bool> autoplayRevive;
  std::optional<bool> autoplayClaim;
  std::optional<int> levels;  // with autoplay: levels through the menus
  std::optional<std::filesystem::path> frameStats;
  std::optional<std::filesystem::path> passStats;
  std::optional<std::filesystem::path> record;
  std::optional<std::filesystem::path> replay;
  std::vector<ScriptedPress> presses;  // in the order given (--tap X among them, as X@1)
  std::optional<std::int32_t> today;   // local calendar day number
  bool checkSave = false;
  std::optional<std::filesystem::path> soakStats;  // with --levels: a line per level
  std::optional<std::filesystem::path> claimLog;   // with --autoplay: a line per claim
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the command line was good
};

// Parses argv[1..]; never exits, never prints.
ParseResult ParseCommandLine(const std::vector<std::string>& arguments);
// The text --help prints.
std::string UsageText();

}  // namespace skyhop
