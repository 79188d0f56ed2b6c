#pragma once

namespace skyhop::view_icons {

// Code points of the icon font's pictograms the screens use.
inline constexpr char32_t kMagnet = 0xF076;
inline constexpr char32_t kShield = 0xF132;
inline constexpr char32_t kClose = 0xF00D;
inline constexpr char32_t kHome = 0xF015;
inline constexpr char32_t kCharacter = 0xF007;
inline constexpr char32_t kPlay = 0xF04B;
inline constexpr char32_t kReplay = 0xF01E;
inline constexpr char32_t kHeart = 0xF004;
inline constexpr char32_t kCheck = 0xF00C;
inline constexpr char32_t kVideo = 0xF03D;
inline constexpr char32_t kTrophy = 0xF091;
inline constexpr char32_t kBroken = 0xF119;

}  // namespace skyhop::view_icons
