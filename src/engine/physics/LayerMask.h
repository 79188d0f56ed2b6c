#pragma once

#include <cstdint>

namespace skyhop {

// A set of collision layers (0-31) as one 32-bit word; queries take one to say what they see.
class LayerMask {
 public:
  constexpr LayerMask() = default;
  constexpr explicit LayerMask(std::uint32_t bits) : bits_(bits) {}

  // The set holding just `layer`; empty for a layer outside 0-31.
  static constexpr LayerMask Of(int layer) {
    return layer >= 0 && layer < 32 ? LayerMask(std::uint32_t{1} << layer) : LayerMask();
  }
  static constexpr LayerMask All() { return LayerMask(~std::uint32_t{0}); }
  static constexpr LayerMask None() { return {}; }

  [[nodiscard]] constexpr std::uint32_t Bits() const { return bits_; }
  [[nodiscard]] constexpr bool Contains(int layer) const { return (Of(layer).bits_ & bits_) != 0; }
  [[nodiscard]] constexpr bool IsEmpty() const { return bits_ == 0; }

  // Union, intersection and complement of layer sets.
  constexpr LayerMask operator|(LayerMask other) const { return LayerMask(bits_ | other.bits_); }
  constexpr LayerMask operator&(LayerMask other) const { return LayerMask(bits_ & other.bits_); }
  constexpr LayerMask operator~() const { return LayerMask(~bits_); }
  constexpr bool operator==(const LayerMask&) const = default;

 private:
  std::uint32_t bits_ = 0;
};

}  // namespace skyhop
