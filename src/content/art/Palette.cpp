#include "content/art/Palette.h"

namespace skyhop::palette {

PlatformLook ForPlatform(PlatformType type) {
  switch (type) {
    case PlatformType::GREEN:
      return {{0.45F, 0.86F, 0.42F, 1.0F}, {0.26F, 0.62F, 0.30F, 1.0F}};
    case PlatformType::BLUE:
      return {{0.38F, 0.66F, 1.0F, 1.0F}, {0.22F, 0.42F, 0.80F, 1.0F}};
    case PlatformType::GRAY:
      return {{0.78F, 0.80F, 0.84F, 1.0F}, {0.50F, 0.53F, 0.60F, 1.0F}};
    case PlatformType::RED:
      return {{1.0F, 0.45F, 0.42F, 1.0F}, {0.78F, 0.25F, 0.28F, 1.0F}};
    case PlatformType::YELLOW:
      return {{1.0F, 0.86F, 0.32F, 1.0F}, {0.86F, 0.62F, 0.18F, 1.0F}};
    case PlatformType::WHITE:
      return {{0.97F, 0.97F, 0.99F, 1.0F}, {0.74F, 0.78F, 0.86F, 1.0F}};
    case PlatformType::CYAN:
      return {{0.36F, 0.92F, 0.90F, 1.0F}, {0.16F, 0.66F, 0.70F, 1.0F}};
    case PlatformType::PURPLE:
      return {{0.70F, 0.50F, 1.0F, 1.0F}, {0.47F, 0.30F, 0.80F, 1.0F}};
    case PlatformType::PINK:
      return {{1.0F, 0.56F, 0.80F, 1.0F}, {0.84F, 0.34F, 0.60F, 1.0F}};
    case PlatformType::BLACK:
      return {{0.30F, 0.31F, 0.38F, 1.0F}, {0.16F, 0.16F, 0.22F, 1.0F}};
  }
  return {{0.45F, 0.86F, 0.42F, 1.0F}, {0.26F, 0.62F, 0.30F, 1.0F}};
}

}  // namespace skyhop::palette
