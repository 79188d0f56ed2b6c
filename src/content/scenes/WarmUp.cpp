#include "content/scenes/WarmUp.h"

#include "content/layouts/ViewIcons.h"
#include "engine/runtime/Engine.h"
#include "engine/text/GlyphWarmUp.h"
#include "level_objects/FinishPlatformController.h"

namespace skyhop {

namespace {

// What the screens' labels are made of; the few others are rasterised where they appear.
constexpr const char32_t* kLetters =
    U"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz%:!?+-.,'/()";

std::u32string Ascii(const char* text) {
  std::u32string wide;
  for (const char* c = text; *c != '\0'; ++c) {
    wide.push_back(static_cast<char32_t>(static_cast<unsigned char>(*c)));
  }
  return wide;
}

}  // namespace

void AddWarmUp(Engine& engine, int glyphsPerFrame) {
  if (engine.IsHeadless()) {
    return;  // no frame will show a glyph
  }
  auto& warmUp = engine.CreateObject("Warm-up").AddComponent<GlyphWarmUp>();
  warmUp.glyphsPerFrame = glyphsPerFrame;
  // The finish sign's words come first: it is the next new text a level shows.
  warmUp.listGlyphs.push_back(
      {UiFont::Bold, Ascii(FinishPlatformController::kNextLevelPrefix) + U"0123456789"});
  warmUp.listGlyphs.push_back({UiFont::Bold, kLetters});
  warmUp.listGlyphs.push_back({UiFont::Regular, kLetters});
  using namespace view_icons;
  warmUp.listGlyphs.push_back(
      {UiFont::Icons, {kMagnet,  kShield,   kClose, kHome,   kCharacter, kPlay,     kReplay,
                       kHeart,   kCheck,    kVideo, kTrophy, kBroken,    kSettings, kGift,
                       kSoundOn, kSoundOff, kMusic, kNoAds,  kUnlock,    kShare}});
}

}  // namespace skyhop
