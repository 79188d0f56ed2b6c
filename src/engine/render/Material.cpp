#include "engine/render/Material.h"

namespace skyhop {

Color Material::GetColor(std::string_view name) const {
  if (name == kMainColor) {
    return color_;
  }
  const auto found = properties_.find(name);
  return found != properties_.end() ? found->second : Color{0.0F, 0.0F, 0.0F, 0.0F};
}

void Material::SetColor(std::string_view name, const Color& color) {
  if (name == kMainColor) {
    color_ = color;
    return;
  }
  properties_.insert_or_assign(std::string(name), color);
}

bool Material::HasProperty(std::string_view name) const {
  return name == kMainColor || properties_.contains(name);
}

}  // namespace skyhop
