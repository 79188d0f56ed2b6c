#include "content/layouts/UiKit.h"

#include <algorithm>

#include "content/art/GeneratedImages.h"
#include "content/layouts/UiPalette.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace skyhop::ui_kit {

namespace {
// A button's face is drawn this much above its lip while at rest.
constexpr float kFaceLift = ui_palette::kLip;
constexpr Color kPressedTint{0.88F, 0.88F, 0.88F, 1.0F};
// Text on the sky: the outline of labels' size and up, thinner in proportion below it.
constexpr float kSkyOutlineWidth = 6.0F;
constexpr float kSkyOutlineShare = kSkyOutlineWidth / ui_palette::kLabelSize;
}  // namespace

RectTransform& Element(Engine& engine, GameObject& parent, const std::string& name,
                       const Place& place) {
  auto& rect = engine.CreateObject(name, &parent).AddComponent<RectTransform>();
  rect.SetAnchors(place.anchor, place.anchor);
  rect.SetPivot(place.pivot);
  rect.SetAnchoredPosition(place.position);
  rect.SetSizeDelta(place.size);
  return rect;
}

RectTransform& FullElement(Engine& engine, GameObject& parent, const std::string& name) {
  RectTransform& rect = Element(engine, parent, name, {.size = {0.0F, 0.0F}});
  rect.SetAnchors({0.0F, 0.0F}, {1.0F, 1.0F});
  return rect;
}

Image& Shape(Engine& engine, GameObject& parent, const std::string& name, const Place& place,
             Color color, float radius) {
  Image& image = Element(engine, parent, name, place).Owner().AddComponent<Image>();
  image.SetKind(radius > 0.0F ? ImageKind::RoundedRect : ImageKind::Solid);
  image.SetCornerRadius(radius);
  image.SetColor(color);
  return image;
}

RectTransform& Card(Engine& engine, GameObject& parent, const std::string& name,
                    const Place& place) {
  RectTransform& card = Element(engine, parent, name, place);
  Image& shadow = Shape(engine, card.Owner(), "Shadow", {.position = {0.0F, -12.0F}},
                        ui_palette::kShadow, ui_palette::kPanelRadius);
  shadow.Owner().GetComponent<RectTransform>()->SetAnchors({0.0F, 0.0F}, {1.0F, 1.0F});
  shadow.Owner().GetComponent<RectTransform>()->SetSizeDelta({8.0F, 8.0F});
  shadow.SetCatchesTaps(false);
  Image& face =
      Shape(engine, card.Owner(), "Face", {}, ui_palette::kPanel, ui_palette::kPanelRadius);
  face.Owner().GetComponent<RectTransform>()->SetAnchors({0.0F, 0.0F}, {1.0F, 1.0F});
  face.Owner().GetComponent<RectTransform>()->SetSizeDelta({0.0F, 0.0F});
  return card;
}

Label& Text(Engine& engine, GameObject& parent, const std::string& name, const Place& place,
            const std::string& text, float size, bool bold, Color color) {
  Label& label = Element(engine, parent, name, place).Owner().AddComponent<Label>();
  label.SetText(text);
  label.SetFont(bold ? UiFont::Bold : UiFont::Regular);
  label.SetFontSize(size);
  label.SetColor(color);
  label.SetAlignment(TextAlign::Center, TextVerticalAlign::Middle);
  label.SetWrap(false);
  return label;
}

Label& SkyText(Engine& engine, GameObject& parent, const std::string& name, const Place& place,
               const std::string& text, float size) {
  Label& label = Text(engine, parent, name, place, text, size, true, ui_palette::kWhite);
  // In step with the letters: a fixed width fills the counters of small type until it blurs.
  label.SetOutline(ui_palette::kTextShadow, std::min(kSkyOutlineWidth, size * kSkyOutlineShare));
  return label;
}

Image& Icon(Engine& engine, GameObject& parent, const std::string& name, const Place& place,
            char32_t codePoint, Color color) {
  Image& image = Element(engine, parent, name, place).Owner().AddComponent<Image>();
  image.SetKind(ImageKind::Icon);
  image.SetIcon(codePoint);
  image.SetColor(color);
  image.SetCatchesTaps(false);
  return image;
}

Image& Coin(Engine& engine, GameObject& parent, const std::string& name, const Place& place) {
  Image& image = Element(engine, parent, name, place).Owner().AddComponent<Image>();
  image.SetKind(ImageKind::Sprite);
  image.SetSprite(generated_images::CoinSprite());
  image.SetPreserveAspect(true);
  image.SetCatchesTaps(false);
  return image;
}

Label& CoinBankChip(Engine& engine, GameObject& parent) {
  namespace up = ui_palette;
  RectTransform& bank = Card(engine, parent, "CoinBank",
                             {.anchor = {1.0F, 1.0F},
                              .position = {-up::kSafeMargin - 180.0F, -up::kTopSafeMargin - 60.0F},
                              .size = {360.0F, 120.0F}});
  Coin(engine, bank.Owner(), "CoinIcon", {.position = {-120.0F, 0.0F}, .size = {84.0F, 84.0F}});
  return Text(engine, bank.Owner(), "TotalCoinsText",
              {.position = {40.0F, 0.0F}, .size = {240.0F, 100.0F}}, "0", up::kLabelSize, true,
              up::kInk);
}

Button& PrimaryButton(Engine& engine, GameObject& parent, const std::string& name,
                      const Place& place, Color face, Color lip, char32_t icon,
                      const std::string& caption) {
  RectTransform& rect = Element(engine, parent, name, place);
  const float radius = place.size.y * 0.5F;
  Shape(engine, rect.Owner(), "Lip", {.position = {0.0F, -kFaceLift * 0.5F}, .size = place.size},
        lip, radius);
  Image& faceImage =
      Shape(engine, rect.Owner(), "Face",
            {.position = {0.0F, kFaceLift * 0.5F}, .size = place.size}, face, radius);
  RectTransform& faceRect = *faceImage.Owner().GetComponent<RectTransform>();
  const float iconSize = place.size.y * 0.42F;
  Label& text = Text(engine, faceRect.Owner(), "Caption", {.size = place.size}, caption,
                     ui_palette::kButtonTextSize, true, ui_palette::kWhite);
  text.SetShadow(Color{lip.r * 0.7F, lip.g * 0.7F, lip.b * 0.7F, 0.6F}, {0.0F, -4.0F});
  const float textWidth = text.PreferredSize().x;
  const float gap = 24.0F;
  const float total = iconSize + gap + textWidth;
  Icon(engine, faceRect.Owner(), "Icon",
       {.position = {-total * 0.5F + iconSize * 0.5F, 0.0F}, .size = {iconSize, iconSize}}, icon,
       ui_palette::kWhite);
  text.Owner().GetComponent<RectTransform>()->SetAnchoredPosition(
      {-total * 0.5F + iconSize + gap + textWidth * 0.5F, 0.0F});
  text.Owner().GetComponent<RectTransform>()->SetSizeDelta({textWidth + 8.0F, place.size.y});
  Button& button = rect.Owner().AddComponent<Button>();
  button.SetPressedTint(kPressedTint);
  button.SetCornerRadius(radius);
  return button;
}

Button& RoundButton(Engine& engine, GameObject& parent, const std::string& name, const Place& place,
                    char32_t icon) {
  RectTransform& rect = Element(engine, parent, name, place);
  Image& lip = Shape(engine, rect.Owner(), "Lip",
                     {.position = {0.0F, -kFaceLift * 0.5F}, .size = place.size},
                     ui_palette::kNeutralLip, 0.0F);
  lip.SetKind(ImageKind::Circle);
  Image& face =
      Shape(engine, rect.Owner(), "Face",
            {.position = {0.0F, kFaceLift * 0.5F}, .size = place.size}, ui_palette::kWhite, 0.0F);
  face.SetKind(ImageKind::Circle);
  const float iconSize = ui_palette::kRoundIcon * place.size.x / ui_palette::kRoundButton;
  Icon(engine, face.Owner(), "Icon", {.size = {iconSize, iconSize}}, icon,
       ui_palette::kNeutralIcon);
  Button& button = rect.Owner().AddComponent<Button>();
  button.SetPressedTint(kPressedTint);
  button.SetCornerRadius(std::min(place.size.x, place.size.y) * 0.5F);
  return button;
}

}  // namespace skyhop::ui_kit
