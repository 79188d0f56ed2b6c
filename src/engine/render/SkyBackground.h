#pragma once

#include <memory>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace skyhop {

// The sky behind everything: a vertical gradient from the material's "_TopColor" (top of the
// screen) to its "_BottomColor" (bottom), and the distance fog that melts far things into it.
// The material is shared, so writing its colours (at level start) recolours the sky at once.
class SkyBackground final : public Cloneable<SkyBackground> {
 public:
  static constexpr std::string_view kTopColor = "_TopColor";
  static constexpr std::string_view kBottomColor = "_BottomColor";

  // Where fog takes its colour from.
  enum class FogColor {
    SkyGradient,  // the sky right behind the fogged thing: far objects dissolve into it
    SkyBottom,    // the gradient's bottom colour
    Fixed,        // fixedFogColor
  };

  SkyBackground() = default;
  explicit SkyBackground(std::shared_ptr<Material> material) : material_(std::move(material)) {}

  [[nodiscard]] const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

  // The gradient's ends; white where the material lacks the property.
  [[nodiscard]] Color TopColor() const;
  [[nodiscard]] Color BottomColor() const;

  bool fogEnabled = true;
  // Distances from the camera where fog begins and where it hides everything.
  float fogStart = 40.0F;
  float fogEnd = 140.0F;
  FogColor fogColorSource = FogColor::SkyGradient;
  Color fixedFogColor{0.8F, 0.85F, 0.9F, 1.0F};

 protected:
  // Registers with the render system while active and enabled.
  void OnEnable() override;
  void OnDisable() override;

 private:
  [[nodiscard]] Color Property(std::string_view name) const;
  std::shared_ptr<Material> material_;
};

}  // namespace skyhop
