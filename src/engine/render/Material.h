#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Color.h"

namespace skyhop {

// How a material's surface meets what is behind it.
enum class BlendMode {
  Opaque,       // writes depth; alpha is ignored
  Transparent,  // alpha blending, drawn back to front after the opaque scene
  Additive,     // adds its colour (glows, sparks)
};

// The look of a surface: a main colour, named colour properties ("_TopColor", "_BottomColor",
// ...), a blend mode and whether light and fog touch it. Renderers share one material through
// std::shared_ptr<Material>; writing through MeshRenderer::Material() gives that renderer its
// own copy first.
class Material {
 public:
  // The main colour's property name; GetColor/SetColor with it reach the main colour.
  static constexpr std::string_view kMainColor = "_Color";

  Material() = default;
  explicit Material(const Color& color, BlendMode blend = BlendMode::Opaque)
      : color_(color), blend_(blend) {}

  [[nodiscard]] const Color& GetColor() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  // A named colour; transparent black when the material has no such property.
  [[nodiscard]] Color GetColor(std::string_view name) const;
  void SetColor(std::string_view name, const Color& color);
  [[nodiscard]] bool HasProperty(std::string_view name) const;

  [[nodiscard]] BlendMode Blend() const { return blend_; }
  void SetBlend(BlendMode blend) { blend_ = blend; }
  // Unlit surfaces show their colour as is (signs, glowing items).
  [[nodiscard]] bool Lit() const { return lit_; }
  void SetLit(bool lit) { lit_ = lit; }
  // Fog can be switched off for things that must read at any distance.
  [[nodiscard]] bool Fogged() const { return fogged_; }
  void SetFogged(bool fogged) { fogged_ = fogged; }

  [[nodiscard]] const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

 private:
  Color color_;
  std::map<std::string, Color, std::less<>> properties_;
  BlendMode blend_ = BlendMode::Opaque;
  bool lit_ = true;
  bool fogged_ = true;
  std::string name_;
};

}  // namespace skyhop
