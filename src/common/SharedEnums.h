#pragma once

#include <cmath>
#include <cstdint>

// Some C libraries (the browser build's among them) still define the old HUGE macro in
// <math.h>; the platform size of that name wins. <cmath> is pulled in first so its guard holds
// and no later include brings the macro back.
#ifdef HUGE
#undef HUGE
#endif

// The enumerations shared across the game's subsystems. Values are stored and compared as
// signed 32-bit integers, so they are fixed here for good.
namespace skyhop {

enum class IngameState : std::int32_t {
  Ingame_Playing = 0,
  Ingame_Revive = 1,
  Ingame_GameOver = 2,
  Ingame_CompleteLevel = 3,
};

enum class PlayerState : std::int32_t {
  Player_Prepare = 0,
  Player_Living = 1,
  Player_Died = 2,
  Player_CompletedLevel = 3,
};

// Look of a level's platforms; also the key of the platform templates.
enum class PlatformType : std::int32_t {
  GREEN = 0,
  BLUE = 1,
  GRAY = 2,
  RED = 3,
  YELLOW = 4,
  WHITE = 5,
  CYAN = 6,
  PURPLE = 7,
  PINK = 8,
  BLACK = 9,
};

// Length class of a platform.
enum class PlatformSize : std::int32_t {
  SMALL = 0,
  NORMAL = 1,
  MEDIUM = 2,
  BIG = 3,
  HUGE = 4,
};

// Lane pattern of a platform group.
enum class PlatformCreationType : std::int32_t {
  RANDOM = 0,
  SYMMETRY_LEFT = 1,
  SYMMETRY_RIGHT = 2,
  WAVE = 3,
};

enum class ObstacleType : std::int32_t {
  SPIKE_OBSTACLE = 0,
  SPINNER_OBSTACLE = 1,
  FIRE_OBSTACLE = 2,
  ICE_OBSTACLE = 3,
};

enum class ItemType : std::int32_t {
  COIN = 0,
  MAGNET = 1,
  SHIELD = 2,
};

enum class DayType : std::int32_t {
  DAY_1 = 0,
  DAY_2 = 1,
  DAY_3 = 2,
  DAY_4 = 3,
  DAY_5 = 4,
  DAY_6 = 5,
  DAY_7 = 6,
  DAY_8 = 7,
  DAY_9 = 8,
};

enum class ViewType : std::int32_t {
  HOME_VIEW = 0,
  LEADERBOARD_VIEW = 1,
  DAILY_REWARD_VIEW = 2,
  LOADING_VIEW = 3,
  INGAME_VIEW = 4,
  REVIVE_VIEW = 5,
  ENDGAME_VIEW = 6,
  CHARACTER_VIEW = 7,
};

// Easing curve selector; see EasyType.
enum class LerpType : std::int32_t {
  Liner = 0,
  EaseInQuad = 1,
  EaseOutQuad = 2,
  EaseInOutQuad = 3,
  EaseInCubic = 4,
  EaseOutCubic = 5,
  EaseInOutCubic = 6,
  EaseInQuart = 7,
  EaseOutQuart = 8,
  EaseInOutQuart = 9,
  EaseInQuint = 10,
  EaseOutQuint = 11,
  EaseInOutQuint = 12,
  EaseInElastic = 13,
  EaseOutElastic = 14,
  EaseInOutElastic = 15,
};

}  // namespace skyhop
