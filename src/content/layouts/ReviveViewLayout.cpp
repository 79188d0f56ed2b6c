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
#include "views/ReviveViewController.h"

namespace skyhop::view_layouts {

namespace {
using namespace ui_kit;
namespace up = ui_palette;

constexpr float kRing = 460.0F;
constexpr float kRingHole = 356.0F;
}  // namespace

GameObject& BuildReviveView(Engine& engine, GameObject& holder) {
  RectTransform& root = FullElement(engine, holder, "ReviveView");
  root.Owner().SetActive(false);
  auto& view = root.Owner().AddComponent<ReviveViewController>();
  view.viewType = ViewType::REVIVE_VIEW;
  auto& group = root.Owner().AddComponent<CanvasGroup>();
  group.SetAlpha(0.0F);
  view.viewGroup = group;
  const Ref<ReviveViewController> self(view);

  Image& dim = FullElement(engine, root.Owner(), "Dim").Owner().AddComponent<Image>();
  dim.SetColor(up::kDim);

  SkyText(engine, root.Owner(), "Title", {.position = {0.0F, 420.0F}, .size = {1000.0F, 140.0F}},
          "CONTINUE?", up::kHeadingSize);

  // The countdown: a ring that drains clockwise from the top around the seconds left.
  RectTransform& ring = Element(engine, root.Owner(), "Countdown",
                                {.position = {0.0F, 90.0F}, .size = {kRing, kRing}});
  Image& track = Shape(engine, ring.Owner(), "Track", {.size = {kRing, kRing}},
                       up::Hex(0xFFFFFF, 0.35F), 0.0F);
  track.SetKind(ImageKind::Circle);
  Image& bar = Shape(engine, ring.Owner(), "Bar", {.size = {kRing, kRing}}, up::kRevive, 0.0F);
  bar.SetKind(ImageKind::Circle);
  bar.SetFillMethod(FillMethod::Radial);
  bar.SetFillOrigin(FillOrigin::Top);
  bar.SetFillClockwise(false);
  view.reviveSlider = bar;
  Image& hole =
      Shape(engine, ring.Owner(), "Face", {.size = {kRingHole, kRingHole}}, up::kWhite, 0.0F);
  hole.SetKind(ImageKind::Circle);
  view.countDownText = Text(engine, ring.Owner(), "CountDownText", {.size = {kRingHole, 220.0F}},
                            "5", 190.0F, true, up::kRevive);

  Button& revive = PrimaryButton(engine, root.Owner(), "ReviveButton",
                                 {.position = {0.0F, -300.0F}, .size = {560.0F, 180.0F}},
                                 up::kRevive, up::kReviveLip, view_icons::kHeart, "REVIVE");
  revive.SetOnClick([self] {
    if (ReviveViewController* target = self.Get()) {
      target->OnClickReviveButton();
    }
  });
  view.reviveButton = revive;
  Button& close = RoundButton(engine, root.Owner(), "CloseButton",
                              {.anchor = {1.0F, 1.0F},
                               .position = {-up::kSafeMargin - up::kRoundButton * 0.5F,
                                            -up::kTopSafeMargin - up::kRoundButton * 0.5F},
                               .size = {up::kRoundButton, up::kRoundButton}},
                              view_icons::kClose);
  close.SetOnClick([self] {
    if (ReviveViewController* target = self.Get()) {
      target->OnClickCloseButton();
    }
  });
  view.closeButton = close;
  return root.Owner();
}

}  // namespace skyhop::view_layouts
