#include "content/layouts/ModalPanel.h"

#include "content/layouts/UiPalette.h"
#include "content/layouts/ViewIcons.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace skyhop::ui_kit {

namespace {
namespace up = ui_palette;

// Still well over a thumb's width, a size under the round buttons of the screen below.
constexpr float kCloseSize = up::kRoundButton * 0.9F;
// The close's centre, in from the card's top right corner: clear of the rounded corner.
constexpr float kCloseInset = 80.0F;
}  // namespace

ModalParts ModalPanel(Engine& engine, GameObject& parent, const std::string& name,
                      const Place& card) {
  RectTransform& root = FullElement(engine, parent, name);
  // The menu behind stays in sight but out of reach.
  Image& dim = Shape(engine, root.Owner(), "Dim", {}, up::kDim, 0.0F);
  dim.Owner().GetComponent<RectTransform>()->SetAnchors({0.0F, 0.0F}, {1.0F, 1.0F});
  dim.Owner().GetComponent<RectTransform>()->SetSizeDelta({0.0F, 0.0F});
  RectTransform& face = Card(engine, root.Owner(), "Card", card);
  Button& close = RoundButton(engine, face.Owner(), "CloseButton",
                              {.anchor = {1.0F, 1.0F},
                               .position = {-kCloseInset, -kCloseInset},
                               .size = {kCloseSize, kCloseSize}},
                              view_icons::kClose);
  root.Owner().SetActive(false);
  return {root, face, close};
}

}  // namespace skyhop::ui_kit
