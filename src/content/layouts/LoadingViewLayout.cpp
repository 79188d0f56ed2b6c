#include "content/layouts/UiKit.h"
#include "content/layouts/UiPalette.h"
#include "content/layouts/ViewLayouts.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "views/LoadingViewController.h"

namespace skyhop::view_layouts {

namespace {
using namespace ui_kit;
namespace up = ui_palette;

constexpr glm::vec2 kBarSize{760.0F, 64.0F};
constexpr float kBarInset = 10.0F;
}  // namespace

GameObject& BuildLoadingView(Engine& engine, GameObject& holder) {
  RectTransform& root = FullElement(engine, holder, "LoadingView");
  root.Owner().SetActive(false);
  auto& view = root.Owner().AddComponent<LoadingViewController>();
  view.viewType = ViewType::LOADING_VIEW;

  SkyText(engine, root.Owner(), "Title", {.position = {0.0F, 360.0F}, .size = {1000.0F, 180.0F}},
          "Skyhop", up::kTitleSize);
  view.loadingPercentText =
      SkyText(engine, root.Owner(), "LoadingPercentText",
              {.position = {0.0F, 110.0F}, .size = {600.0F, 140.0F}}, "0%", up::kHeadingSize);
  RectTransform& bar =
      Card(engine, root.Owner(), "LoadingBar", {.position = {0.0F, -40.0F}, .size = kBarSize});
  Image& fill = Shape(engine, bar.Owner(), "LoadingSliderImage",
                      {.size = kBarSize - glm::vec2(2.0F * kBarInset)}, up::kGo,
                      (kBarSize.y - 2.0F * kBarInset) * 0.5F);
  fill.SetFillMethod(FillMethod::Horizontal);
  fill.SetFillOrigin(FillOrigin::Left);
  fill.SetFillAmount(0.0F);
  view.loadingSliderImage = fill;
  SkyText(engine, root.Owner(), "Hint", {.position = {0.0F, -160.0F}, .size = {900.0F, 80.0F}},
          "Loading...", up::kSmallSize);
  return root.Owner();
}

}  // namespace skyhop::view_layouts
