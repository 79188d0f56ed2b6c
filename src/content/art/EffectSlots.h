/*
 * Pairs the name of each sound recipe with a pointer to the EffectClips member for its clip, so
 * code can walk one table and reach the slot through `clips.*slot`.
 */
#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <utility>

#include "services/EffectClips.h"

namespace skyhop {

// Where each effect recipe of the sounds file goes: its name there, and its slot.
using EffectSlot = std::pair<std::string_view, std::shared_ptr<const AudioClip> EffectClips::*>;

// The 15 must change with the list: a longer list does not compile, while a shorter one leaves
// empty names and null member pointers at the end.
inline constexpr std::array<EffectSlot, 15> kEffectSlots{{
    {"button", &EffectClips::button},
    {"collectCoinItem", &EffectClips::collectCoinItem},
    {"enableMagnetMode", &EffectClips::enableMagnetMode},
    {"enableShieldMode", &EffectClips::enableShieldMode},
    {"playerJumped", &EffectClips::playerJumped},
    {"playerLanded", &EffectClips::playerLanded},
    {"playerBurned", &EffectClips::playerBurned},
    {"playerFreezed", &EffectClips::playerFreezed},
    {"playerExploded", &EffectClips::playerExploded},
    {"playerFalled", &EffectClips::playerFalled},
    {"levelCompleted", &EffectClips::levelCompleted},
    {"levelFailed", &EffectClips::levelFailed},
    {"rewarded", &EffectClips::rewarded},
    {"tick", &EffectClips::tick},
    {"unlock", &EffectClips::unlock},
}};

}  // namespace skyhop
