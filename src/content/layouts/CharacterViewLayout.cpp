#include "content/layouts/UiKit.h"
#include "content/layouts/UiPalette.h"
#include "content/layouts/ViewIcons.h"
#include "content/layouts/ViewLayouts.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "views/CharacterViewController.h"

namespace skyhop::view_layouts {

namespace {
using namespace ui_kit;
namespace up = ui_palette;

using CharacterHandler = void (CharacterViewController::*)();

void Wire(Button& button, const Ref<CharacterViewController>& view, CharacterHandler handler) {
  button.SetOnClick([view, handler] {
    if (CharacterViewController* target = view.Get()) {
      (target->*handler)();
    }
  });
}
}  // namespace

GameObject& BuildCharacterView(Engine& engine, GameObject& holder) {
  RectTransform& root = FullElement(engine, holder, "CharacterView");
  root.Owner().SetActive(false);
  auto& view = root.Owner().AddComponent<CharacterViewController>();
  view.viewType = ViewType::CHARACTER_VIEW;
  auto& group = root.Owner().AddComponent<CanvasGroup>();
  group.SetAlpha(0.0F);
  view.viewGroup = group;
  const Ref<CharacterViewController> self(view);

  // Across the whole width, so a landscape screen keeps close and the bank in its corners.
  RectTransform& top = Element(engine, root.Owner(), "TopPanel",
                               {.anchor = {0.5F, 1.0F},
                                .position = {0.0F, 150.0F},
                                .size = {0.0F, 420.0F},
                                .pivot = {0.5F, 1.0F}});
  top.SetAnchors({0.0F, 1.0F}, {1.0F, 1.0F});
  view.topPanelTrans = top;
  Button& close = RoundButton(engine, top.Owner(), "CloseButton",
                              {.anchor = {0.0F, 1.0F},
                               .position = {up::kSafeMargin + up::kRoundButton * 0.5F,
                                            -up::kTopSafeMargin - up::kRoundButton * 0.5F},
                               .size = {up::kRoundButton, up::kRoundButton}},
                              view_icons::kClose);
  Wire(close, self, &CharacterViewController::OnClickCloseButton);
  view.closeButton = close;
  RectTransform& bank =
      Card(engine, top.Owner(), "CoinBank",
           {.anchor = {1.0F, 1.0F},
            .position = {-up::kSafeMargin - 180.0F, -up::kTopSafeMargin - up::kRoundButton * 0.5F},
            .size = {360.0F, 120.0F}});
  Coin(engine, bank.Owner(), "CoinIcon", {.position = {-120.0F, 0.0F}, .size = {84.0F, 84.0F}});
  view.totalCoinsText = Text(engine, bank.Owner(), "TotalCoinsText",
                             {.position = {40.0F, 0.0F}, .size = {240.0F, 100.0F}}, "0",
                             up::kLabelSize, true, up::kInk);
  SkyText(engine, top.Owner(), "Heading",
          {.anchor = {0.5F, 1.0F}, .position = {0.0F, -340.0F}, .size = {1000.0F, 130.0F}},
          "CHARACTERS", up::kHeadingSize * 0.8F);

  RectTransform& bottom = Element(engine, root.Owner(), "BottomPanel",
                                  {.anchor = {0.5F, 0.0F},
                                   .position = {0.0F, -500.0F},
                                   .size = {1080.0F, 520.0F},
                                   .pivot = {0.5F, 0.0F}});
  view.bottomPanelTrans = bottom;
  // From the bottom edge up on a tall screen: the safe margin, the price tag (its shadow
  // included), the unlock or select button, the name. A wide screen has less room under the
  // stage, so there the name, the button and the price stand in one row.
  view.tallArrangement = {
      .name = {0.0F, 460.0F}, .button = {0.0F, 280.0F}, .priceTag = {0.0F, -168.0F}};
  view.wideArrangement = {
      .name = {-592.0F, 150.0F}, .button = {0.0F, 150.0F}, .priceTag = {462.0F, 0.0F}};
  view.characterNameText = SkyText(
      engine, bottom.Owner(), "CharacterNameText",
      {.anchor = {0.5F, 0.0F}, .position = view.tallArrangement.name, .size = {400.0F, 120.0F}}, "",
      up::kLabelSize * 1.2F);
  const Place buttonPlace{
      .anchor = {0.5F, 0.0F}, .position = view.tallArrangement.button, .size = {560.0F, 180.0F}};
  Button& select = PrimaryButton(engine, bottom.Owner(), "SelectButton", buttonPlace, up::kGo,
                                 up::kGoLip, view_icons::kCheck, "SELECT");
  Wire(select, self, &CharacterViewController::OnClickSelectButton);
  // "SELECTED" takes no taps but keeps its colour, and keeps the press off the carousel.
  select.SetGreyedWhenRefusing(false);
  select.SetOnRefusedTap([] {});
  view.selectButton = select;
  view.selectCaption = select.Owner().Find("Face/Caption")->GetComponent<Label>();
  view.selectIcon = select.Owner().Find("Face/Icon")->GetComponent<Image>();
  Button& unlock = PrimaryButton(engine, bottom.Owner(), "UnlockButton", buttonPlace, up::kGold,
                                 up::kGoldLip, view_icons::kUnlock, "UNLOCK");
  Wire(unlock, self, &CharacterViewController::OnClickUnlockButton);
  unlock.SetGreyedWhenRefusing(false);
  unlock.SetOnRefusedTap([self] {
    if (CharacterViewController* target = self.Get()) {
      target->OnRefusedUnlockTap();
    }
  });
  view.unlockButton = unlock;
  view.unlockFace = unlock.Owner().Find("Face")->GetComponent<Image>();
  view.unlockLip = unlock.Owner().Find("Lip")->GetComponent<Image>();
  view.unlockCaption = unlock.Owner().Find("Face/Caption")->GetComponent<Label>();
  view.unlockIcon = unlock.Owner().Find("Face/Icon")->GetComponent<Image>();
  view.captionSize = up::kButtonTextSize;
  // Short of coins: the disabled grey with dark ink and no lip, readable at arm's length.
  view.affordableLook = {.face = up::kGold,
                         .lip = up::kGoldLip,
                         .ink = up::kWhite,
                         .captionShadow = view.unlockCaption->EffectColor()};
  view.shortLook = {.face = up::kNeutralLip,
                    .lip = up::kNeutralLip,
                    .ink = up::kInk,
                    .captionShadow = Color{0.0F, 0.0F, 0.0F, 0.0F}};
  // The price sits on a small tag, under the button or beside it.
  RectTransform& tag = Card(engine, unlock.Owner(), "PriceTag",
                            {.position = view.tallArrangement.priceTag, .size = {300.0F, 96.0F}});
  view.priceTagTrans = tag;
  Coin(engine, tag.Owner(), "CoinIcon", {.position = {-95.0F, 0.0F}, .size = {64.0F, 64.0F}});
  view.charPriceText = Text(engine, tag.Owner(), "CharPriceText",
                            {.position = {30.0F, 0.0F}, .size = {200.0F, 90.0F}}, "0",
                            up::kLabelSize * 0.85F, true, up::kInk);
  unlock.Owner().SetActive(false);
  return root.Owner();
}

}  // namespace skyhop::view_layouts
