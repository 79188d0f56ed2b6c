#include "content/layouts/UiKit.h"
#include "content/layouts/UiPalette.h"
#include "content/layouts/ViewIcons.h"
#include "content/layouts/ViewLayouts.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "views/IngameViewController.h"
#include "views/SwipeHint.h"

namespace skyhop::view_layouts {

namespace {
using namespace ui_kit;
namespace up = ui_palette;

constexpr glm::vec2 kTopLeft{0.0F, 1.0F};
constexpr glm::vec2 kModePanelSize{480.0F, 124.0F};
constexpr float kBadge = 100.0F;
constexpr glm::vec2 kTrackSize{300.0F, 40.0F};
// The level pill, and the thin progress bar under it.
constexpr glm::vec2 kPillSize{400.0F, 130.0F};
constexpr float kPillY = -130.0F;
constexpr glm::vec2 kProgressSize{370.0F, 22.0F};
constexpr float kProgressGap = 28.0F;
// The run's coins in the top right corner, level with the pill; narrow enough to stay clear of
// the pill on a portrait screen.
constexpr glm::vec2 kCoinChipSize{240.0F, 120.0F};

// A power mode's bar: the mode's icon on a coloured badge, and a draining fill beside it.
RectTransform& ModePanel(Engine& engine, GameObject& parent, const std::string& name, float y,
                         char32_t icon, Color color, Ref<Image>& slider) {
  RectTransform& panel = Card(engine, parent, name,
                              {.anchor = kTopLeft,
                               .position = {up::kSafeMargin, y},
                               .size = kModePanelSize,
                               .pivot = {0.0F, 1.0F}});
  const float inset = (kModePanelSize.y - kBadge) * 0.5F;
  Image& badge = Shape(
      engine, panel.Owner(), "Badge",
      {.anchor = {0.0F, 0.5F}, .position = {inset + kBadge * 0.5F, 0.0F}, .size = {kBadge, kBadge}},
      color, 0.0F);
  badge.SetKind(ImageKind::Circle);
  Icon(engine, badge.Owner(), "Icon", {.size = {58.0F, 58.0F}}, icon, up::kWhite);
  const float trackX = inset * 2.0F + kBadge + 16.0F + kTrackSize.x * 0.5F;
  Shape(engine, panel.Owner(), "Track",
        {.anchor = {0.0F, 0.5F}, .position = {trackX, 0.0F}, .size = kTrackSize}, up::kTrack,
        kTrackSize.y * 0.5F);
  Image& fill = Shape(engine, panel.Owner(), "Fill",
                      {.anchor = {0.0F, 0.5F}, .position = {trackX, 0.0F}, .size = kTrackSize},
                      color, kTrackSize.y * 0.5F);
  fill.SetFillMethod(FillMethod::Horizontal);
  fill.SetFillOrigin(FillOrigin::Left);
  slider = fill;
  return panel;
}

// The swipe hint at the foot of the screen, clear of the character: a soft dark bubble with the
// way to swipe and a hand that slides that way. Its component stays on while the run's screen
// shows; the bubble comes and goes.
void BuildSwipeHint(Engine& engine, GameObject& parent) {
  constexpr glm::vec2 kBubbleSize{500.0F, 210.0F};
  RectTransform& holder = FullElement(engine, parent, "SwipeHint");
  auto& hint = holder.Owner().AddComponent<SwipeHint>();
  hint.leftArrowGlyph = view_icons::kArrowLeft;
  hint.rightArrowGlyph = view_icons::kArrowRight;
  RectTransform& bubble = Element(engine, holder.Owner(), "Bubble",
                                  {.anchor = {0.5F, 0.0F},
                                   .position = {0.0F, up::kSafeMargin + kBubbleSize.y * 0.5F},
                                   .size = kBubbleSize});
  bubble.Owner().AddComponent<CanvasGroup>();
  Shape(engine, bubble.Owner(), "Back", {.size = kBubbleSize}, up::kDim, up::kPanelRadius)
      .SetCatchesTaps(false);
  SkyText(engine, bubble.Owner(), "Caption", {.position = {0.0F, 50.0F}, .size = {300.0F, 80.0F}},
          "SWIPE", up::kLabelSize)
      .SetCatchesTaps(false);
  hint.arrowImage = Icon(engine, bubble.Owner(), "Arrow",
                         {.position = {SwipeHint::kArrowOffset, 50.0F}, .size = {76.0F, 76.0F}},
                         view_icons::kArrowRight, up::kGold);
  hint.handTrans =
      *Icon(engine, bubble.Owner(), "Hand", {.position = {0.0F, -40.0F}, .size = {110.0F, 110.0F}},
            view_icons::kHandPointer, up::kWhite)
           .Owner()
           .GetComponent<RectTransform>();
  hint.hintTrans = bubble;
  bubble.Owner().SetActive(false);
}
}  // namespace

GameObject& BuildIngameView(Engine& engine, GameObject& holder) {
  RectTransform& root = FullElement(engine, holder, "IngameView");
  root.Owner().SetActive(false);
  auto& view = root.Owner().AddComponent<IngameViewController>();
  view.viewType = ViewType::INGAME_VIEW;

  // The level pill hangs below the panel's anchor point, so the slide of the panel from its
  // hidden to its shown height brings the pill from above the edge to below the safe margin.
  RectTransform& levelPanel = Element(engine, root.Owner(), "LevelPanel",
                                      {.anchor = {0.5F, 1.0F},
                                       .position = {0.0F, IngameViewController::kLevelPanelHiddenY},
                                       .size = {0.0F, 0.0F}});
  RectTransform& pill =
      Card(engine, levelPanel.Owner(), "Pill", {.position = {0.0F, kPillY}, .size = kPillSize});
  for (const char* part : {"Shadow", "Face"}) {
    pill.Owner().Find(part)->GetComponent<Image>()->SetCornerRadius(kPillSize.y * 0.5F);
  }
  view.levelText = Text(engine, pill.Owner(), "LevelText", {.size = {380.0F, 130.0F}}, "Level: 1",
                        up::kLabelSize, true, up::kInk);
  view.lelfPanelTrans = levelPanel;

  // How far through the level the run is: a white track with a green fill, under the pill.
  const float progressY = kPillY - kPillSize.y * 0.5F - kProgressGap;
  Shape(engine, levelPanel.Owner(), "ProgressTrack",
        {.position = {0.0F, progressY}, .size = kProgressSize + glm::vec2(12.0F)}, up::kWhite,
        (kProgressSize.y + 12.0F) * 0.5F)
      .SetCatchesTaps(false);
  Image& progress = Shape(engine, levelPanel.Owner(), "ProgressFill",
                          {.position = {0.0F, progressY}, .size = kProgressSize}, up::kGo,
                          kProgressSize.y * 0.5F);
  progress.SetFillMethod(FillMethod::Horizontal);
  progress.SetFillOrigin(FillOrigin::Left);
  progress.SetFillAmount(0.0F);
  progress.SetCatchesTaps(false);
  view.levelProgressSlider = progress;

  RectTransform& coins = Card(engine, root.Owner(), "CollectedCoins",
                              {.anchor = {1.0F, 1.0F},
                               .position = {-up::kSafeMargin - kCoinChipSize.x * 0.5F,
                                            IngameViewController::kLevelPanelShownY + kPillY},
                               .size = kCoinChipSize});
  for (const char* part : {"Shadow", "Face"}) {
    coins.Owner().Find(part)->GetComponent<Image>()->SetCornerRadius(kCoinChipSize.y * 0.5F);
  }
  Coin(engine, coins.Owner(), "CoinIcon",
       {.anchor = {0.0F, 0.5F}, .position = {64.0F, 0.0F}, .size = {84.0F, 84.0F}});
  Label& count = Text(engine, coins.Owner(), "CollectedCoinsText",
                      {.anchor = {0.0F, 0.5F},
                       .position = {122.0F, 0.0F},
                       .size = {kCoinChipSize.x - 136.0F, 100.0F},
                       .pivot = {0.0F, 0.5F}},
                      "0", up::kLabelSize, true, up::kInk);
  count.SetAlignment(TextAlign::Left, TextVerticalAlign::Middle);
  view.collectedCoinsTrans = coins;
  view.collectedCoinsText = count;

  // The cue that control has started, over the track just above the middle of the screen (below
  // the pill on a landscape screen too).
  Label& go = SkyText(engine, root.Owner(), "GoText",
                      {.position = {0.0F, 110.0F}, .size = {900.0F, 260.0F}}, "GO!", 200.0F);
  go.SetCatchesTaps(false);
  go.Owner().AddComponent<CanvasGroup>();
  go.Owner().SetActive(false);
  view.goText = go;

  BuildSwipeHint(engine, root.Owner());

  view.magnetModePanelTrans = ModePanel(engine, root.Owner(), "MagnetModePanel", -250.0F,
                                        view_icons::kMagnet, up::kMagnetBar, view.magnetModeSlider);
  view.shieldModePanelTrans = ModePanel(engine, root.Owner(), "ShieldModePanel", -390.0F,
                                        view_icons::kShield, up::kShieldBar, view.shieldModeSlider);
  return root.Owner();
}

}  // namespace skyhop::view_layouts
