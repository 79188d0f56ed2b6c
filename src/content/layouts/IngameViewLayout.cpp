#include "content/layouts/UiKit.h"
#include "content/layouts/UiPalette.h"
#include "content/layouts/ViewIcons.h"
#include "content/layouts/ViewLayouts.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "views/IngameViewController.h"

namespace skyhop::view_layouts {

namespace {
using namespace ui_kit;
namespace up = ui_palette;

constexpr glm::vec2 kTopLeft{0.0F, 1.0F};
constexpr glm::vec2 kModePanelSize{480.0F, 124.0F};
constexpr float kBadge = 100.0F;
constexpr glm::vec2 kTrackSize{300.0F, 40.0F};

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
  RectTransform& pill = Card(engine, levelPanel.Owner(), "Pill",
                             {.position = {0.0F, -130.0F}, .size = {460.0F, 130.0F}});
  for (const char* part : {"Shadow", "Face"}) {
    pill.Owner().Find(part)->GetComponent<Image>()->SetCornerRadius(65.0F);
  }
  view.levelText = Text(engine, pill.Owner(), "LevelText", {.size = {440.0F, 130.0F}}, "Level: 1",
                        up::kLabelSize, true, up::kInk);
  view.lelfPanelTrans = levelPanel;

  view.magnetModePanelTrans = ModePanel(engine, root.Owner(), "MagnetModePanel", -250.0F,
                                        view_icons::kMagnet, up::kMagnetBar, view.magnetModeSlider);
  view.shieldModePanelTrans = ModePanel(engine, root.Owner(), "ShieldModePanel", -390.0F,
                                        view_icons::kShield, up::kShieldBar, view.shieldModeSlider);
  return root.Owner();
}

}  // namespace skyhop::view_layouts
