#include "app/CommandLine.h"

#include <charconv>
#include <limits>

namespace skyhop {

namespace {

template <class Integer>
bool ParseInteger(const std::string& text, Integer min, Integer max, Integer& out) {
  Integer value{};
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || ptr != end || value < min || value > max) {
    return false;
  }
  out = value;
  return true;
}

bool ParseWindowSize(const std::string& text, int& width, int& height) {
  const std::size_t x = text.find('x');
  if (x == std::string::npos) {
    return false;
  }
  return ParseInteger(text.substr(0, x), 64, 16384, width) &&
         ParseInteger(text.substr(x + 1), 64, 16384, height);
}

}  // namespace

std::string UsageText() {
  return R"(Usage: skyhop [options]

Skyhop: hop across the floating platforms, one swipe per platform.

Options:
  --help               show this help and exit
  --version            show the version and exit
  --headless           run without a window, GPU or sound; every frame lasts 1/60 s
  --frames N           quit after N frames
  --seed N             seed of the random source (a seed replays the same levels)
  --data-dir DIR       folder of the save store (default: $XDG_DATA_HOME/skyhop,
                       else ~/.local/share/skyhop)
  --scene NAME         start at this scene (Intro, Home, Ingame, Character, Loading)
  --window WxH         window size in points (default 540x960)
  --fullscreen         start in full screen (F11 switches)
  --mute               no sound output
  --screenshot FILE    write the last frame as PNG when --frames ends
  --check-data         check the data files, print what is wrong, and exit
  --level N            play level N
  --fly-through        carry the player along the level untouchable (with --headless)
  --report FILE|-      write one JSON line per placed platform (with --fly-through),
                       or one line for the run when it ends (with --autoplay)
  --autoplay           let the autopilot play the level through the pointer, then quit
  --autoplay-skill S   how the autopilot plays: perfect (default) or human (each
                       release up to 60 ms early or late, drawn from --seed)
  --export-audio DIR   write every sound effect and music loop as a WAV file, and exit
  --autoplay-revive A  whether the autopilot taps revive on the revive offer: yes
                       (default) or no (it taps close)
  --levels N           with --autoplay: play N levels through the menus from the intro on,
                       buying a character every 5 levels; one line per level and a summary
)";
}

ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
  ParseResult result;
  Options& options = result.options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= arguments.size()) {
        result.error = argument + " needs a value";
        return false;
      }
      out = arguments[++i];
      return true;
    };
    std::string text;
    if (argument == "--help" || argument == "-h") {
      options.help = true;
    } else if (argument == "--version") {
      options.version = true;
    } else if (argument == "--headless") {
      options.headless = true;
    } else if (argument == "--fullscreen") {
      options.fullscreen = true;
      options.windowPlacementGiven = true;
    } else if (argument == "--mute") {
      options.mute = true;
    } else if (argument == "--check-data") {
      options.checkData = true;
    } else if (argument == "--fly-through") {
      options.flyThrough = true;
    } else if (argument == "--autoplay") {
      options.autoplay = true;
    } else if (argument == "--autoplay-skill") {
      if (!value(text)) {
        break;
      }
      if (text != "perfect" && text != "human") {
        result.error = "--autoplay-skill takes perfect or human (got '" + text + "')";
        break;
      }
      options.autoplaySkill = text;
    } else if (argument == "--autoplay-revive") {
      if (!value(text)) {
        break;
      }
      if (text != "yes" && text != "no") {
        result.error = "--autoplay-revive takes yes or no (got '" + text + "')";
        break;
      }
      options.autoplayRevive = text == "yes";
    } else if (argument == "--levels") {
      int levels = 0;
      if (!value(text)) {
        break;
      }
      if (!ParseInteger<int>(text, 1, std::numeric_limits<int>::max(), levels)) {
        result.error = "--levels takes a whole number of levels, 1 or more (got '" + text + "')";
        break;
      }
      options.levels = levels;
    } else if (argument == "--frames") {
      std::int64_t frames = 0;
      if (!value(text)) {
        break;
      }
      if (!ParseInteger<std::int64_t>(text, 0, std::numeric_limits<std::int64_t>::max(), frames)) {
        result.error = "--frames takes a whole number of frames, 0 or more (got '" + text + "')";
        break;
      }
      options.frames = frames;
    } else if (argument == "--seed") {
      std::uint64_t seed = 0;
      if (!value(text)) {
        break;
      }
      if (!ParseInteger<std::uint64_t>(text, 0, std::numeric_limits<std::uint64_t>::max(), seed)) {
        result.error = "--seed takes a whole number, 0 or more (got '" + text + "')";
        break;
      }
      options.seed = seed;
    } else if (argument == "--level") {
      int level = 0;
      if (!value(text)) {
        break;
      }
      if (!ParseInteger<int>(text, 1, std::numeric_limits<int>::max(), level)) {
        result.error = "--level takes a level number, 1 or more (got '" + text + "')";
        break;
      }
      options.level = level;
    } else if (argument == "--data-dir") {
      if (!value(text)) {
        break;
      }
      if (text.empty()) {
        result.error = "--data-dir needs a folder";
        break;
      }
      options.dataDir = text;
    } else if (argument == "--scene") {
      if (!value(text)) {
        break;
      }
      options.scene = text;
    } else if (argument == "--window") {
      if (!value(text)) {
        break;
      }
      options.windowPlacementGiven = true;
      if (!ParseWindowSize(text, options.windowWidth, options.windowHeight)) {
        result.error = "--window takes a size such as 540x960 (got '" + text + "')";
        break;
      }
    } else if (argument == "--screenshot") {
      if (!value(text)) {
        break;
      }
      options.screenshot = text;
    } else if (argument == "--export-audio") {
      if (!value(text)) {
        break;
      }
      if (text.empty()) {
        result.error = "--export-audio needs a folder";
        break;
      }
      options.exportAudio = text;
    } else if (argument == "--report") {
      if (!value(text)) {
        break;
      }
      options.report = text;
    } else {
      result.error = "unknown option '" + argument + "'";
      break;
    }
  }
  if (result.error.empty() && options.autoplaySkill && !options.autoplay) {
    result.error = "--autoplay-skill needs --autoplay";
  } else if (result.error.empty() && options.levels && !options.autoplay) {
    result.error = "--levels needs --autoplay";
  } else if (result.error.empty() && options.autoplayRevive && !options.autoplay) {
    result.error = "--autoplay-revive needs --autoplay";
  } else if (result.error.empty() && options.autoplay && options.flyThrough) {
    result.error = "--autoplay and --fly-through each drive the player; choose one";
  }
  return result;
}

}  // namespace skyhop
