#include "app/CommandLine.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <string_view>
#include <utility>

#include "engine/platform/LocalCalendar.h"
#include "engine/platform/WindowPlacement.h"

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
  return ParseInteger(text.substr(0, x), kMinWindowSide, kMaxWindowSide, width) &&
         ParseInteger(text.substr(x + 1), kMinWindowSide, kMaxWindowSide, height);
}

std::string Got(const std::string& text) {
  return " (got '" + text + "')";
}

// Who an option is for: --help and the README list them under these two headings.
enum class Audience { Playing, Tools };

// One option: who it is for, how it is written, what --help says of it, how its value is read,
// and which other options it only makes sense with. Parsing and the usage text both walk this
// one table, each audience's rows in the order the README's tables give them.
struct OptionRow {
  Audience audience;
  std::string_view name;
  std::string_view valueName;  // empty for an option that takes no value
  std::string_view help;       // "\n" starts a continuation line
  // Stores the value (empty for a switch); the reason it was refused, or empty.
  std::string (*read)(const std::string& value, Options& options);
  // When not empty, at least one of these options must be given too.
  std::array<std::string_view, 2> needsOneOf = {};
  // Options that cannot go with this one, and why ("each drive the player").
  struct Exclusion {
    std::string_view name;
    std::string_view why;
  };
  std::array<Exclusion, 3> excludes = {};
  std::string_view alias = {};  // a short spelling --help does not list
};

// A press that names a frame, such as SettingButton@90: false when it does not read.
bool ReadPress(const std::string& text, Options& o) {
  const std::size_t at = text.rfind('@');
  ScriptedPress press;
  if (at == std::string::npos || at == 0 ||
      !ParseInteger<std::int64_t>(text.substr(at + 1), 1, std::numeric_limits<std::int64_t>::max(),
                                  press.frame)) {
    return false;
  }
  press.what = text.substr(0, at);
  o.presses.push_back(std::move(press));
  return true;
}

constexpr auto kOptions = std::to_array<OptionRow>({
    {Audience::Playing,
     "--help",
     "",
     "show this help and exit",
     [](const std::string&, Options& o) {
       o.help = true;
       return std::string();
     },
     {},
     {},
     "-h"},
    {Audience::Playing, "--version", "", "show the version and exit",
     [](const std::string&, Options& o) {
       o.version = true;
       return std::string();
     }},
    {Audience::Playing, "--window", "WxH", "window size in points (default 540x960)",
     [](const std::string& text, Options& o) {
       if (!ParseWindowSize(text, o.windowWidth, o.windowHeight)) {
         return "--window takes a size such as 540x960" + Got(text);
       }
       o.windowPlacementGiven = true;
       return std::string();
     }},
    {Audience::Playing, "--fullscreen", "", "start in full screen (F11 switches)",
     [](const std::string&, Options& o) {
       o.fullscreen = true;
       o.windowPlacementGiven = true;
       return std::string();
     }},
    {Audience::Playing, "--mute", "", "no sound output",
     [](const std::string&, Options& o) {
       o.mute = true;
       return std::string();
     }},
    {Audience::Playing, "--data-dir", "DIR",
     "folder of the save store (default: $XDG_DATA_HOME/skyhop,\nelse ~/.local/share/skyhop)",
     [](const std::string& text, Options& o) {
       if (text.empty()) {
         return std::string("--data-dir needs a folder");
       }
       o.dataDir = text;
       return std::string();
     }},
    {Audience::Playing, "--level", "N",
     "play level N instead of the stored one (completing it neither\nmoves the stored level on "
     "nor sets a record)",
     [](const std::string& text, Options& o) {
       int level = 0;
       if (!ParseInteger<int>(text, 1, std::numeric_limits<int>::max(), level)) {
         return "--level takes a level number, 1 or more" + Got(text);
       }
       o.level = level;
       return std::string();
     }},
    {Audience::Playing, "--scene", "NAME",
     "start at this scene (Intro, Home, Ingame, Character, Loading)",
     [](const std::string& text, Options& o) {
       o.scene = text;
       return std::string();
     }},
    {Audience::Playing, "--seed", "N",
     "seed of the random source: the same seed plays the same levels",
     [](const std::string& text, Options& o) {
       std::uint64_t seed = 0;
       if (!ParseInteger<std::uint64_t>(text, 0, std::numeric_limits<std::uint64_t>::max(), seed)) {
         return "--seed takes a whole number, 0 or more" + Got(text);
       }
       o.seed = seed;
       return std::string();
     }},
    {Audience::Tools, "--headless", "",
     "run without a window, GPU or sound; every frame lasts exactly\n1/60 s and runs as fast as "
     "it can",
     [](const std::string&, Options& o) {
       o.headless = true;
       return std::string();
     }},
    {Audience::Tools, "--frames", "N", "quit after N frames",
     [](const std::string& text, Options& o) {
       std::int64_t frames = 0;
       if (!ParseInteger<std::int64_t>(text, 0, std::numeric_limits<std::int64_t>::max(), frames)) {
         return "--frames takes a whole number of frames, 0 or more" + Got(text);
       }
       o.frames = frames;
       return std::string();
     }},
    {Audience::Tools, "--screenshot", "FILE",
     "write the last frame as a PNG when the game ends (needs a window)",
     [](const std::string& text, Options& o) {
       o.screenshot = text;
       return std::string();
     }},
    {Audience::Tools, "--fixed-step", "",
     "in a window, every frame counts exactly 1/60 s of game time\nhowever long it takes to "
     "draw (pictures of timed screens)",
     [](const std::string&, Options& o) {
       o.fixedStep = true;
       return std::string();
     }},
    {Audience::Tools, "--check-data", "",
     "check the data files, print one line per problem, and exit\n(status 0 when all is good, "
     "else 2)",
     [](const std::string&, Options& o) {
       o.checkData = true;
       return std::string();
     }},
    {Audience::Tools, "--fly-through", "",
     "carry the player through the level, untouchable; with --report,\none JSON line per "
     "platform placed and a last one for the finish",
     [](const std::string&, Options& o) {
       o.flyThrough = true;
       return std::string();
     }},
    {Audience::Tools, "--report", "FILE|-",
     "where --fly-through or --autoplay write their lines, and\notherwise a line at the end of "
     "each run the player plays, with\nits hops (- is standard output)",
     [](const std::string& text, Options& o) {
       o.report = text;
       return std::string();
     }},
    {Audience::Tools,
     "--autoplay",
     "",
     "let the autopilot play the level through the pointer, answer\nthe screens and quit; with "
     "--report, one line for the run",
     [](const std::string&, Options& o) {
       o.autoplay = true;
       return std::string();
     },
     {},
     {{{"--fly-through", "each drive the player"}}}},
    {Audience::Tools,
     "--autoplay-skill",
     "S",
     "how the autopilot plays: perfect (default) or human (each\nrelease up to 60 ms early or "
     "late, drawn from --seed)",
     [](const std::string& text, Options& o) {
       if (text != "perfect" && text != "human") {
         return "--autoplay-skill takes perfect or human" + Got(text);
       }
       o.autoplaySkill = text;
       return std::string();
     },
     {"--autoplay"}},
    {Audience::Tools,
     "--autoplay-revive",
     "yes|no",
     "whether the autopilot taps revive on the revive offer: yes\n(default) or no (it taps close)",
     [](const std::string& text, Options& o) {
       if (text != "yes" && text != "no") {
         return "--autoplay-revive takes yes or no" + Got(text);
       }
       o.autoplayRevive = text == "yes";
       return std::string();
     },
     {"--autoplay"}},
    {Audience::Tools,
     "--autoplay-claim",
     "yes|no",
     "whether the autopilot claims the coins on the result screen:\nyes (default) or no (it "
     "leaves the result as it came in)",
     [](const std::string& text, Options& o) {
       if (text != "yes" && text != "no") {
         return "--autoplay-claim takes yes or no" + Got(text);
       }
       o.autoplayClaim = text == "yes";
       return std::string();
     },
     {"--autoplay"}},
    {Audience::Tools,
     "--levels",
     "N",
     "with --autoplay: play N levels through the menus from the logo\non, by taps and drags; "
     "every 5th level buys the cheapest character\nthe bank can pay for; a line per level and a "
     "summary",
     [](const std::string& text, Options& o) {
       int levels = 0;
       if (!ParseInteger<int>(text, 1, std::numeric_limits<int>::max(), levels)) {
         return "--levels takes a whole number of levels, 1 or more" + Got(text);
       }
       o.levels = levels;
       return std::string();
     },
     {"--autoplay"}},
    {Audience::Tools,
     "--claim-log",
     "FILE",
     "with --autoplay: a JSON line in FILE for each claim of coins the\ngame takes, by the "
     "autopilot's tap or on its way out of a result",
     [](const std::string& text, Options& o) {
       if (text.empty()) {
         return std::string("--claim-log needs a file");
       }
       o.claimLog = text;
       return std::string();
     },
     {"--autoplay"}},
    {Audience::Tools,
     "--soak-stats",
     "FILE",
     "with --levels: after each level, write the resident memory, the\nlive components and the "
     "sizes of the pools to FILE as a JSON line",
     [](const std::string& text, Options& o) {
       if (text.empty()) {
         return std::string("--soak-stats needs a file");
       }
       o.soakStats = text;
       return std::string();
     },
     {"--levels"}},
    {Audience::Tools,
     "--press",
     "WHAT@N",
     "from frame N on, press WHAT: a button by its name (tapped\nthrough the pointer once it is "
     "on screen and still), a key (Left,\nRight, Up, Down, Confirm, Back, Pause), or SwipeLeft "
     "or SwipeRight;\nrepeat for more, one after the other; one never made is named\nat exit",
     [](const std::string& text, Options& o) {
       if (!ReadPress(text, o)) {
         return "--press takes what to press and a frame from 1 on, such as SettingButton@90" +
                Got(text);
       }
       return std::string();
     },
     {},
     {{{"--replay", "each own the run's inputs"}}}},
    {Audience::Tools,
     "--tap",
     "BUTTON",
     "the same as --press BUTTON@1",
     [](const std::string& text, Options& o) {
       if (text.empty() || !ReadPress(text + "@1", o)) {
         return std::string("--tap needs a button name, such as RewardButton");
       }
       return std::string();
     },
     {},
     {{{"--replay", "each own the run's inputs"}}}},
    {Audience::Tools, "--today", "YYYY-MM-DD",
     "play as if it were this local date (the daily reward counts\ndays by it; headless runs "
     "otherwise play on 2026-01-01)",
     [](const std::string& text, Options& o) {
       o.today = LocalCalendar::ParseDate(text);
       if (!o.today) {
         return "--today takes a date from 1970 on, such as 2026-03-14" + Got(text);
       }
       return std::string();
     }},
    {Audience::Tools, "--check-save", "",
     "check the save in the data folder (see --data-dir) as the next\nstart would find it, print "
     "what it holds as a JSON line, and exit\n(status 1 when it is damaged, cannot be opened or "
     "cannot be\nreached)",
     [](const std::string&, Options& o) {
       o.checkSave = true;
       return std::string();
     }},
    {Audience::Tools, "--frame-stats", "FILE",
     "at exit, write the frame times (median, 99th percentile, the\nslowest frames and what ran "
     "in them) to FILE as JSON",
     [](const std::string& text, Options& o) {
       if (text.empty()) {
         return std::string("--frame-stats needs a file");
       }
       o.frameStats = text;
       return std::string();
     }},
    {Audience::Tools, "--pass-stats", "FILE",
     "at exit, write what each drawing pass cost on each screen (the\nmedians; every pass waits "
     "for the GPU to finish, so frames run\nslower) to FILE as JSON",
     [](const std::string& text, Options& o) {
       if (text.empty()) {
         return std::string("--pass-stats needs a file");
       }
       o.passStats = text;
       return std::string();
     }},
    {Audience::Tools, "--record", "FILE", "write the run's inputs, frame by frame, to FILE",
     [](const std::string& text, Options& o) {
       if (text.empty()) {
         return std::string("--record needs a file");
       }
       o.record = text;
       return std::string();
     }},
    {Audience::Tools,
     "--replay",
     "FILE",
     "play a recorded run back headless, from an empty save, and print\nits report",
     [](const std::string& text, Options& o) {
       if (text.empty()) {
         return std::string("--replay needs a file");
       }
       o.replay = text;
       return std::string();
     },
     {},
     {{{"--record", "each own the run's inputs"},
       {"--autoplay", "each drive the player"},
       {"--fly-through", "each drive the player"}}}},
    {Audience::Tools, "--export-audio", "DIR",
     "write every sound effect and music loop as a WAV file, and exit",
     [](const std::string& text, Options& o) {
       if (text.empty()) {
         return std::string("--export-audio needs a folder");
       }
       o.exportAudio = text;
       return std::string();
     }},
});

// Where --help starts the help text of an option.
constexpr std::size_t kHelpColumn = 23;

const OptionRow* FindOption(std::string_view argument) {
  for (const OptionRow& row : kOptions) {
    if (argument == row.name || (!row.alias.empty() && argument == row.alias)) {
      return &row;
    }
  }
  return nullptr;
}

// "--fly-through", "--fly-through or --autoplay", ...
std::string Alternatives(const std::array<std::string_view, 2>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size() && !names[i].empty(); ++i) {
    text += (i == 0 ? "" : " or ") + std::string(names[i]);
  }
  return text;
}

}  // namespace

std::string UsageText() {
  std::string text =
      "Usage: skyhop [options]\n"
      "\n"
      "Skyhop: hop across the floating platforms, one swipe per platform.\n";
  for (const auto& [audience, heading] :
       {std::pair{Audience::Playing, "Playing:"},
        std::pair{Audience::Tools, "Tests, scripts and level design:"}}) {
    text += "\n" + std::string(heading) + "\n";
    for (const OptionRow& row : kOptions) {
      if (row.audience != audience) {
        continue;
      }
      std::string left = "  " + std::string(row.name);
      if (!row.valueName.empty()) {
        left += " " + std::string(row.valueName);
      }
      if (left.size() >= kHelpColumn) {
        // Too long to share a line with its help: the help starts below it, in the column.
        text += left + "\n";
        left.clear();
      }
      left.resize(kHelpColumn, ' ');
      std::string_view help = row.help;
      for (std::size_t end = help.find('\n'); end != std::string_view::npos;
           end = help.find('\n')) {
        text += left + std::string(help.substr(0, end)) + "\n";
        left.assign(kHelpColumn, ' ');
        help.remove_prefix(end + 1);
      }
      text += left + std::string(help) + "\n";
    }
  }
  return text;
}

ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
  ParseResult result;
  std::vector<const OptionRow*> given;
  for (std::size_t i = 0; i < arguments.size() && result.error.empty(); ++i) {
    const std::string& argument = arguments[i];
    const OptionRow* row = FindOption(argument);
    if (row == nullptr) {
      result.error = "unknown option '" + argument + "'";
      break;
    }
    std::string value;
    if (!row->valueName.empty()) {
      if (i + 1 >= arguments.size()) {
        result.error = argument + " needs a value";
        break;
      }
      value = arguments[++i];
    }
    result.error = row->read(value, result.options);
    given.push_back(row);
  }
  const auto isGiven = [&](std::string_view name) {
    return !name.empty() && std::any_of(given.begin(), given.end(), [&](const OptionRow* other) {
      return other->name == name;
    });
  };
  for (const OptionRow* row : given) {
    if (!result.error.empty()) {
      break;
    }
    if (!row->needsOneOf[0].empty() &&
        std::none_of(row->needsOneOf.begin(), row->needsOneOf.end(), isGiven)) {
      result.error = std::string(row->name) + " needs " + Alternatives(row->needsOneOf);
    } else {
      for (const OptionRow::Exclusion& exclusion : row->excludes) {
        if (isGiven(exclusion.name)) {
          result.error = std::string(row->name) + " and " + std::string(exclusion.name) + " " +
                         std::string(exclusion.why) + "; choose one";
          break;
        }
      }
    }
  }
  return result;
}

}  // namespace skyhop
