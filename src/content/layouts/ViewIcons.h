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
inline constexpr char32_t kSettings = 0xF013;
inline constexpr char32_t kGift = 0xF06B;
inline constexpr char32_t kSoundOn = 0xF028;
inline constexpr char32_t kSoundOff = 0xF026;
inline constexpr char32_t kMusic = 0xF001;
// A bolt: the swipe that hops before the finger lets go.
inline constexpr char32_t kQuickSwipe = 0xF0E7;
inline constexpr char32_t kNoAds = 0xF05E;
inline constexpr char32_t kUnlock = 0xF09C;
inline constexpr char32_t kShare = 0xF1E0;
inline constexpr char32_t kHandPointer = 0xF25A;
inline constexpr char32_t kArrowLeft = 0xF060;
inline constexpr char32_t kArrowRight = 0xF061;

}  // namespace skyhop::view_icons
