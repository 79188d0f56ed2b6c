#include "engine/ui/UiBatchBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiPlacement.h"

namespace skyhop {

namespace {
// The focus ring: its width and its distance from the button, in layout units (so it grows with
// the rest of the screen), and its colour.
constexpr float kFocusRingWidth = 10.0F;
constexpr float kFocusRingGap = 8.0F;
constexpr Color kFocusRingColor{1.0F, 1.0F, 1.0F, 0.95F};
constexpr float kPi = std::numbers::pi_v<float>;
// The thinnest outline threshold kept: the field holds no distances beyond it.
constexpr float kLowestThreshold = 0.04F;

// The look of a button that refuses taps: its colours turned grey and faded.
Color Greyed(Color c) {
  const float luminance = 0.3F * c.r + 0.59F * c.g + 0.11F * c.b;
  const float grey = 0.35F + 0.5F * luminance;
  return {grey, grey, grey, c.a * 0.6F};
}

Color Final(Color c, const UiNode& node) {
  const Color tinted = Multiply(c, node.tint);
  return node.greyed ? Greyed(tinted) : tinted;
}

Color Unpack(Color32 c) {
  return {static_cast<float>(c.r) / 255.0F, static_cast<float>(c.g) / 255.0F,
          static_cast<float>(c.b) / 255.0F, static_cast<float>(c.a) / 255.0F};
}

Color32 Pack(Color c) {
  const auto channel = [](float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0F, 1.0F) * 255.0F));
  };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

UiRect Intersect(const UiRect& a, const UiRect& b) {
  return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

bool IsEmpty(const UiRect& r) {
  return r.max.x <= r.min.x || r.max.y <= r.min.y;
}

// The part of `rect` a linear fill keeps.
UiRect LinearFillArea(const UiRect& rect, float amount, FillMethod method, FillOrigin origin) {
  UiRect kept = rect;
  if (method == FillMethod::Horizontal) {
    const float width = rect.Width() * amount;
    if (origin == FillOrigin::Right) {
      kept.min.x = rect.max.x - width;
    } else {
      kept.max.x = rect.min.x + width;
    }
  } else {
    const float height = rect.Height() * amount;
    if (origin == FillOrigin::Top) {
      kept.min.y = rect.max.y - height;
    } else {
      kept.max.y = rect.min.y + height;
    }
  }
  return kept;
}

float StartAngle(FillOrigin origin) {
  switch (origin) {
    case FillOrigin::Right:
      return 0.0F;
    case FillOrigin::Top:
      return kPi * 0.5F;
    case FillOrigin::Left:
      return kPi;
    case FillOrigin::Bottom:
      break;
  }
  return -kPi * 0.5F;
}

// The largest rectangle of the given width-to-height ratio centred in `rect`.
UiRect Fitted(const UiRect& rect, float aspect) {
  const glm::vec2 size = rect.Size();
  glm::vec2 fitted = size;
  if (size.x > size.y * aspect) {
    fitted.x = size.y * aspect;
  } else {
    fitted.y = size.x / aspect;
  }
  const glm::vec2 c = rect.Center();
  return {c - fitted * 0.5F, c + fitted * 0.5F};
}
}  // namespace

void UiBatchBuilder::Build(const UiLayout& layout, UiDrawList& out, const Button* focused) {
  out.Clear();
  quads_.clear();
  sprites_.clear();
  out.screen = layout.Screen();
  out_ = &out;
  PrepareGlyphs(layout);
  for (const UiNode& node : layout.Nodes()) {
    if (node.image == nullptr && node.label == nullptr) {
      continue;
    }
    const auto first = static_cast<std::uint32_t>(out.vertices.size());
    if (node.tint.a > 0.0F) {
      toScreen_ = &node.drawToScreen;
      pixelScale_ = {glm::length(glm::vec2(node.drawToScreen[0])),
                     glm::length(glm::vec2(node.drawToScreen[1]))};
      if (node.image != nullptr) {
        AddImage(node, *node.image);
      }
      if (node.label != nullptr) {
        AddLabel(node, *node.label);
      }
    }
    out.items.push_back(
        {node.object, first, static_cast<std::uint32_t>(out.vertices.size()) - first});
  }
  if (focused != nullptr) {
    for (const UiNode& node : layout.Nodes()) {
      if (node.button == focused && node.object == &focused->Owner() && node.tint.a > 0.0F) {
        AddFocusRing(node);
        break;
      }
    }
  }
  // Glyph quads were given atlas texels: the atlas may have grown while the frame was built.
  const glm::vec2 atlasSize{static_cast<float>(atlas_.Width()),
                            static_cast<float>(atlas_.Height())};
  for (UiVertex& vertex : out.vertices) {
    if (vertex.mode == static_cast<float>(UiPaintMode::Glyph)) {
      vertex.uv /= atlasSize;
    }
  }
  FindVeil(out);
  Batch(out);
  sprites_.clear();
  out_ = nullptr;
  toScreen_ = nullptr;
}

void UiBatchBuilder::PrepareGlyphs(const UiLayout& layout) {
  // In the order the quads below ask for them, so the atlas is laid out as one by one.
  std::vector<GlyphRequest> requests;
  for (const UiNode& node : layout.Nodes()) {
    if (node.tint.a <= 0.0F) {
      continue;
    }
    if (const Image* image = node.image; image != nullptr && image->Kind() == ImageKind::Icon &&
                                         image->FillAmount() > 0.0F && !IsEmpty(node.rect) &&
                                         image->IconCodePoint() != 0) {
      if (const Font* font = fonts_.Get(UiFont::Icons)) {
        requests.push_back({font, font->GlyphIndex(image->IconCodePoint())});
      }
    }
    if (node.label != nullptr) {
      const TextLayout& text = node.label->LayoutIn(node.rect.Size());
      if (const Font* font = node.label->ResolveFont()) {
        for (const PlacedGlyph& placed : text.glyphs) {
          requests.push_back({font, placed.glyph});
        }
      }
    }
  }
  atlas_.Prepare(requests);
}

void UiBatchBuilder::AddFocusRing(const UiNode& node) {
  toScreen_ = &node.drawToScreen;
  pixelScale_ = {glm::length(glm::vec2(node.drawToScreen[0])),
                 glm::length(glm::vec2(node.drawToScreen[1]))};
  if (IsEmpty(node.rect) || pixelScale_.x <= 0.0F || pixelScale_.y <= 0.0F) {
    return;
  }
  // One rounded band just outside the button, its corners those of the button's shape grown by
  // the gap and the band, so it follows a circle, a pill or a card alike.
  const UiRect outer{node.rect.min - glm::vec2(kFocusRingGap + kFocusRingWidth),
                     node.rect.max + glm::vec2(kFocusRingGap + kFocusRingWidth)};
  const glm::vec2 half = outer.Size() * 0.5F * pixelScale_;
  const float unitPixels = std::min(pixelScale_.x, pixelScale_.y);
  const float radius = node.button->CornerRadius() + kFocusRingGap + kFocusRingWidth;
  Quad quad;
  quad.area = outer;
  quad.mapped = outer;
  quad.shapeArea = outer;
  quad.top = kFocusRingColor;
  quad.bottom = kFocusRingColor;
  quad.mode = UiPaintMode::RoundedBox;
  quad.shape = {half.x, half.y, std::clamp(radius * unitPixels, 0.0F, std::min(half.x, half.y)),
                kFocusRingWidth * unitPixels};
  Emit(quad);
}

void UiBatchBuilder::AddImage(const UiNode& node, const Image& image) {
  const float amount = image.FillAmount();
  if (amount <= 0.0F || IsEmpty(node.rect)) {
    return;
  }
  Quad quad;
  quad.area = node.rect;
  quad.mapped = node.rect;
  quad.shapeArea = node.rect;
  quad.top = Final(image.GetColor(), node);
  quad.bottom = quad.top;
  const glm::vec2 half = node.rect.Size() * 0.5F * pixelScale_;
  const float shortestHalf = std::min(half.x, half.y);
  const float unitPixels = std::min(pixelScale_.x, pixelScale_.y);
  const auto rounded = [&](float radiusPixels) {
    quad.mode = UiPaintMode::RoundedBox;
    quad.shape = {half.x, half.y, std::clamp(radiusPixels, 0.0F, shortestHalf), 0.0F};
  };

  switch (image.Kind()) {
    case ImageKind::Solid:
      break;
    case ImageKind::RoundedRect:
      rounded(image.CornerRadius() * unitPixels);
      break;
    case ImageKind::Circle:
      rounded(shortestHalf);
      break;
    case ImageKind::Gradient:
      quad.top = Final(Multiply(image.GradientTop(), image.GetColor()), node);
      quad.bottom = Final(Multiply(image.GradientBottom(), image.GetColor()), node);
      if (image.CornerRadius() > 0.0F) {
        rounded(image.CornerRadius() * unitPixels);
      }
      break;
    case ImageKind::Icon: {
      const Font* font = fonts_.Get(UiFont::Icons);
      if (font == nullptr || image.IconCodePoint() == 0) {
        return;
      }
      const AtlasGlyph* glyph = atlas_.Find(*font, font->GlyphIndex(image.IconCodePoint()));
      if (glyph == nullptr || glyph->blank) {
        return;
      }
      const glm::vec2 ink = glyph->inkMax - glyph->inkMin;
      const glm::vec2 room = node.rect.Size();
      const float unitsPerEm =
          std::min(room.x / std::max(ink.x, 1e-4F), room.y / std::max(ink.y, 1e-4F));
      const glm::vec2 pen =
          node.rect.Center() - (glyph->inkMin + glyph->inkMax) * 0.5F * unitsPerEm;
      quad.area = {pen + glyph->quadMin * unitsPerEm, pen + glyph->quadMax * unitsPerEm};
      quad.mapped = quad.area;
      quad.uvMin = {glyph->texelMin.x, glyph->texelMax.y};
      quad.uvMax = {glyph->texelMax.x, glyph->texelMin.y};
      quad.mode = UiPaintMode::Glyph;
      const float pixelsPerEm = std::max(unitsPerEm * unitPixels, 1e-3F);
      quad.shape = {0.5F, 0.5F * GlyphAtlas::ValuePerEm() / pixelsPerEm, 0.0F, 0.0F};
      break;
    }
    case ImageKind::Sprite: {
      const std::shared_ptr<const Sprite>& sprite = image.GetSprite();
      if (sprite == nullptr) {
        return;
      }
      if (image.PreserveAspect()) {
        quad.area = Fitted(
            node.rect, static_cast<float>(sprite->Width()) / static_cast<float>(sprite->Height()));
        quad.mapped = quad.area;
      }
      quad.uvMin = {0.0F, 1.0F};
      quad.uvMax = {1.0F, 0.0F};
      quad.mode = UiPaintMode::Sprite;
      quad.sprite = &sprite;
      if (amount >= 1.0F && !sprite->Cover().empty()) {
        // Only the pieces that hold colour: the clear rest would cost pixels for nothing.
        for (const Sprite::Piece& piece : sprite->Cover()) {
          std::array<glm::vec2, 4> corners{};
          for (std::size_t i = 0; i < corners.size(); ++i) {
            corners[i] = quad.area.min + piece[i] * quad.area.Size();
          }
          quad.corners = &corners;
          Emit(quad);
        }
        return;
      }
      break;
    }
  }

  if (amount < 1.0F) {
    if (image.GetFillMethod() == FillMethod::Radial) {
      const float sweep = amount * 2.0F * kPi;
      quad.fill = {std::cos(sweep), std::sin(sweep), amount > 0.5F ? 1.0F : 0.0F, 1.0F};
      quad.sweepStart = StartAngle(image.GetFillOrigin());
      quad.sweepDirection = image.FillClockwise() ? -1.0F : 1.0F;
    } else {
      quad.area = Intersect(quad.area, LinearFillArea(node.rect, amount, image.GetFillMethod(),
                                                      image.GetFillOrigin()));
      if (IsEmpty(quad.area)) {
        return;
      }
    }
  }
  Emit(quad);
}

void UiBatchBuilder::AddLabel(const UiNode& node, Label& label) {
  const TextLayout& layout = label.LayoutIn(node.rect.Size());
  const Font* font = label.ResolveFont();
  if (font == nullptr || layout.glyphs.empty()) {
    return;
  }
  const float size = label.FontSize();
  const Color color = Final(label.GetColor(), node);
  const Color effect = Final(label.EffectColor(), node);
  switch (label.Effect()) {
    case TextEffect::Shadow:
      AddGlyphs(node, *font, layout, label.ShadowOffset(), size, effect);
      break;
    case TextEffect::Outline: {
      const float widthInField = label.OutlineWidth() / size * GlyphAtlas::ValuePerEm();
      const float threshold = std::clamp(0.5F - widthInField, kLowestThreshold, 0.5F);
      // Letter and outline from one look at the field: about half the pixels of two layers.
      AddGlyphs(node, *font, layout, {0.0F, 0.0F}, size, color, effect, threshold);
      AddLetterPatches(node, *font, layout, size, label.OutlineWidth(), color);
      return;
    }
    case TextEffect::None:
      break;
  }
  AddGlyphs(node, *font, layout, {0.0F, 0.0F}, size, color);
}

void UiBatchBuilder::AddLetterPatches(const UiNode& node, const Font& font,
                                      const TextLayout& layout, float size, float width,
                                      Color color) {
  // Two pixels of smoothing around each edge, in layout units.
  const float smoothing = 2.0F / std::max(0.5F * (pixelScale_.x + pixelScale_.y), 1e-3F);
  const float pixelsPerEm = std::max(size * 0.5F * (pixelScale_.x + pixelScale_.y), 1e-3F);
  struct Placed {
    const AtlasGlyph* glyph;
    UiRect quad;
    UiRect ink;
  };
  std::vector<Placed> placed;
  placed.reserve(layout.glyphs.size());
  for (const PlacedGlyph& each : layout.glyphs) {
    const AtlasGlyph* glyph = atlas_.Find(font, each.glyph);
    if (glyph != nullptr && !glyph->blank) {
      const glm::vec2 pen = node.rect.min + each.pen;
      placed.push_back({glyph,
                        {pen + glyph->quadMin * size, pen + glyph->quadMax * size},
                        {pen + glyph->inkMin * size - glm::vec2(smoothing),
                         pen + glyph->inkMax * size + glm::vec2(smoothing)}});
    }
  }
  Quad quad;
  quad.mode = UiPaintMode::Glyph;
  quad.top = color;
  quad.bottom = color;
  quad.shape = {0.5F, 0.5F * GlyphAtlas::ValuePerEm() / pixelsPerEm, 0.5F, 0.0F};
  for (std::size_t first = 0; first < placed.size(); ++first) {
    const Placed& letter = placed[first];
    for (std::size_t later = first + 1; later < placed.size(); ++later) {
      const UiRect reach{placed[later].ink.min - glm::vec2(width),
                         placed[later].ink.max + glm::vec2(width)};
      const UiRect patch = Intersect(Intersect(reach, letter.ink), letter.quad);
      if (IsEmpty(patch)) {
        continue;
      }
      quad.area = patch;
      quad.mapped = letter.quad;
      quad.shapeArea = letter.quad;
      quad.uvMin = {letter.glyph->texelMin.x, letter.glyph->texelMax.y};
      quad.uvMax = {letter.glyph->texelMax.x, letter.glyph->texelMin.y};
      Emit(quad);
    }
  }
}

void UiBatchBuilder::AddGlyphs(const UiNode& node, const Font& font, const TextLayout& layout,
                               glm::vec2 offset, float size, Color color, Color outline,
                               float outlineThreshold) {
  const float unitPixels = 0.5F * (pixelScale_.x + pixelScale_.y);
  const float pixelsPerEm = std::max(size * unitPixels, 1e-3F);
  Quad quad;
  quad.mode = UiPaintMode::Glyph;
  quad.top = color;
  quad.bottom = color;
  quad.outline = outline;
  quad.shape = {0.5F, 0.5F * GlyphAtlas::ValuePerEm() / pixelsPerEm, outlineThreshold, 0.0F};
  const glm::vec2 origin = node.rect.min + offset;
  for (const PlacedGlyph& placed : layout.glyphs) {
    const AtlasGlyph* glyph = atlas_.Find(font, placed.glyph);
    if (glyph == nullptr || glyph->blank) {
      continue;
    }
    const glm::vec2 pen = origin + placed.pen;
    quad.area = {pen + glyph->quadMin * size, pen + glyph->quadMax * size};
    quad.mapped = quad.area;
    quad.shapeArea = quad.area;
    quad.uvMin = {glyph->texelMin.x, glyph->texelMax.y};
    quad.uvMax = {glyph->texelMax.x, glyph->texelMin.y};
    Emit(quad);
  }
}

void UiBatchBuilder::Emit(const Quad& quad) {
  UiDrawList& out = *out_;
  QuadKey key;
  key.key = static_cast<std::uint32_t>(quad.mode);
  if (quad.mode == UiPaintMode::Sprite) {
    const auto found = std::find(sprites_.begin(), sprites_.end(), *quad.sprite);
    key.key += static_cast<std::uint32_t>(found - sprites_.begin());
    if (found == sprites_.end()) {
      sprites_.push_back(*quad.sprite);
    }
  }
  const std::array<glm::vec2, 4> corners =
      quad.corners != nullptr ? *quad.corners
                              : std::array<glm::vec2, 4>{quad.area.min,
                                                         {quad.area.max.x, quad.area.min.y},
                                                         quad.area.max,
                                                         {quad.area.min.x, quad.area.max.y}};
  const glm::vec2 mappedSize = glm::max(quad.mapped.Size(), glm::vec2(1e-6F));
  const glm::vec2 centre = quad.shapeArea.Center();
  const float shapeHeight = std::max(quad.shapeArea.Height(), 1e-6F);
  const float mode = static_cast<float>(quad.mode);
  // Turns pixel offsets from the centre into the sweep's frame (start along +x, towards +y).
  const bool radial = quad.fill.w > 0.0F;
  const float c = radial ? std::cos(quad.sweepStart) : 1.0F;
  const float s = radial ? std::sin(quad.sweepStart) : 0.0F;
  for (const glm::vec2& corner : corners) {
    UiVertex vertex;
    vertex.position = ToScreen(*toScreen_, corner);
    const glm::vec2 t = (corner - quad.mapped.min) / mappedSize;
    vertex.uv = quad.uvMin + (quad.uvMax - quad.uvMin) * t;
    vertex.local = (corner - centre) * pixelScale_;
    vertex.sweep = {c * vertex.local.x + s * vertex.local.y,
                    quad.sweepDirection * (c * vertex.local.y - s * vertex.local.x)};
    vertex.shape = quad.shape;
    vertex.fill = quad.fill;
    const float up = std::clamp((corner.y - quad.shapeArea.min.y) / shapeHeight, 0.0F, 1.0F);
    vertex.color = Pack(Mix(quad.bottom, quad.top, up));
    vertex.mode = mode;
    vertex.outline = Pack(quad.outline);
    out.vertices.push_back(vertex);
    if (&corner == corners.data()) {
      key.bounds = {vertex.position, vertex.position};
    }
    key.bounds.min = glm::min(key.bounds.min, vertex.position);
    key.bounds.max = glm::max(key.bounds.max, vertex.position);
  }
  quads_.push_back(key);
}

void UiBatchBuilder::FindVeil(UiDrawList& out) const {
  constexpr auto kFlat = static_cast<std::uint32_t>(UiPaintMode::Flat);
  for (std::size_t i = 0; i < quads_.size(); ++i) {
    const QuadKey& quad = quads_[i];
    const UiVertex* corners = &out.vertices[i * 4];
    const bool wholeScreen = quad.bounds.min.x <= 0.0F && quad.bounds.min.y <= 0.0F &&
                             quad.bounds.max.x >= out.screen.x && quad.bounds.max.y >= out.screen.y;
    const bool oneColour = std::all_of(corners, corners + 4, [&](const UiVertex& v) {
      return v.color == corners[0].color && v.fill.w == 0.0F;
    });
    if (quad.key != kFlat || !wholeScreen || !oneColour) {
      return;
    }
    // Each veil over the ones before it, premultiplied.
    const Color c = Unpack(corners[0].color);
    out.veil = {c.r * c.a + out.veil.r * (1.0F - c.a), c.g * c.a + out.veil.g * (1.0F - c.a),
                c.b * c.a + out.veil.b * (1.0F - c.a), c.a + out.veil.a * (1.0F - c.a)};
    out.veilQuads = static_cast<std::uint32_t>(i + 1);
  }
}

void UiBatchBuilder::Batch(UiDrawList& out) {
  // A quad's layer: above every earlier quad it overlaps, one higher when that quad needs
  // another shader or texture. Drawing layer by layer, each layer grouped by what it samples,
  // keeps every overlapping pair in its original order.
  const std::size_t count = quads_.size();
  depth_.assign(count, 0);
  for (std::size_t i = 0; i < count; ++i) {
    const QuadKey& quad = quads_[i];
    std::uint32_t depth = 0;
    for (std::size_t j = 0; j < i; ++j) {
      const QuadKey& below = quads_[j];
      const bool overlaps =
          quad.bounds.min.x < below.bounds.max.x && below.bounds.min.x < quad.bounds.max.x &&
          quad.bounds.min.y < below.bounds.max.y && below.bounds.min.y < quad.bounds.max.y;
      if (overlaps) {
        depth = std::max(depth, depth_[j] + (below.key != quad.key ? 1U : 0U));
      }
    }
    depth_[i] = depth;
  }
  order_.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    order_[i] = static_cast<std::uint32_t>(i);
  }
  std::stable_sort(order_.begin(), order_.end(), [&](std::uint32_t a, std::uint32_t b) {
    if (depth_[a] != depth_[b]) {
      return depth_[a] < depth_[b];
    }
    return quads_[a].key < quads_[b].key;
  });
  out.indices.reserve(count * 6);
  std::uint32_t currentKey = 0;
  for (const std::uint32_t quad : order_) {
    const std::uint32_t key = quads_[quad].key;
    if (out.commands.empty() || key != currentKey) {
      constexpr auto kSprite = static_cast<std::uint32_t>(UiPaintMode::Sprite);
      UiDrawCommand command;
      command.firstIndex = static_cast<std::uint32_t>(out.indices.size());
      command.mode = static_cast<UiPaintMode>(std::min(key, kSprite));
      if (key >= kSprite) {
        command.sprite = sprites_[key - kSprite];
      }
      out.commands.push_back(std::move(command));
      currentKey = key;
    }
    const std::uint32_t v = quad * 4;
    for (const std::uint32_t corner : {0U, 1U, 2U, 2U, 3U, 0U}) {
      out.indices.push_back(v + corner);
    }
    out.commands.back().indexCount += 6;
  }
}

}  // namespace skyhop
