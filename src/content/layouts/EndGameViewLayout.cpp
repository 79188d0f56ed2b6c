#include <functional>

#include "content/art/GeneratedImages.h"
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
#include "views/EndGameViewController.h"

namespace skyhop::view_layouts {

namespace {
using namespace ui_kit;
namespace up = ui_palette;

using EndGameHandler = void (EndGameViewController::*)();

void Wire(Button& button, const Ref<EndGameViewController>& view, EndGameHandler handler) {
  button.SetOnClick([view, handler] {
    if (EndGameViewController* target = view.Get()) {
      (target->*handler)();
    }
  });
}

// Heights of the centre column, from the centre of the screen.
constexpr float kBadgeY = 320.0F;
constexpr float kHeadingY = 150.0F;
constexpr float kCoinsY = -100.0F;
constexpr glm::vec2 kCoinsCard{760.0F, 310.0F};
// The longer heading must fit a portrait screen inside the safe margins.
constexpr float kResultHeadingSize = 96.0F;
constexpr float kMainButtonsY = 150.0F;
// The rays cover a large share of the screen; past this size they cost more than a frame can
// spare on a software renderer.
constexpr float kSunburstSize = 720.0F;

// The result's badge and heading, one pair for each outcome.
GameObject& ResultTitle(Engine& engine, GameObject& parent, const std::string& name, char32_t badge,
                        Color badgeColor, const std::string& heading) {
  RectTransform& group = Element(engine, parent, name, {.size = {1000.0F, 500.0F}});
  Image& icon = Icon(engine, group.Owner(), "Badge",
                     {.position = {0.0F, kBadgeY}, .size = {230.0F, 230.0F}}, badge, badgeColor);
  (void)icon;
  SkyText(engine, group.Owner(), "Heading",
          {.position = {0.0F, kHeadingY}, .size = {1000.0F, 130.0F}}, heading, kResultHeadingSize);
  return group.Owner();
}
}  // namespace

GameObject& BuildEndGameView(Engine& engine, GameObject& holder) {
  RectTransform& root = FullElement(engine, holder, "EndGameView");
  root.Owner().SetActive(false);
  auto& view = root.Owner().AddComponent<EndGameViewController>();
  view.viewType = ViewType::ENDGAME_VIEW;
  auto& mainGroup = root.Owner().AddComponent<CanvasGroup>();
  mainGroup.SetAlpha(0.0F);
  view.mainGroup = mainGroup;
  const Ref<EndGameViewController> self(view);

  // Top: the stored level and the coin bank in the corners.
  RectTransform& top = Element(engine, root.Owner(), "TopPanel",
                               {.anchor = {0.5F, 1.0F},
                                .position = {0.0F, EndGameViewController::kTopPanelHiddenY},
                                .size = {0.0F, 300.0F},
                                .pivot = {0.5F, 1.0F}});
  top.SetAnchors({0.0F, 1.0F}, {1.0F, 1.0F});
  view.topPanelTrans = top;
  const glm::vec2 chipSize{360.0F, 120.0F};
  RectTransform& level = Card(engine, top.Owner(), "Level",
                              {.anchor = {0.0F, 1.0F},
                               .position = {up::kSafeMargin, -up::kTopSafeMargin},
                               .size = chipSize,
                               .pivot = {0.0F, 1.0F}});
  view.currentLevelText =
      Text(engine, level.Owner(), "CurrentLevelText", {.size = {340.0F, 110.0F}}, "Level: 1",
           up::kLabelSize, true, up::kInk);
  RectTransform& bank = Card(engine, top.Owner(), "Bank",
                             {.anchor = {1.0F, 1.0F},
                              .position = {-up::kSafeMargin, -up::kTopSafeMargin},
                              .size = chipSize,
                              .pivot = {1.0F, 1.0F}});
  for (RectTransform* chip : {&level, &bank}) {
    for (const char* part : {"Shadow", "Face"}) {
      chip->Owner().Find(part)->GetComponent<Image>()->SetCornerRadius(chipSize.y * 0.5F);
    }
  }
  Coin(engine, bank.Owner(), "Coin",
       {.anchor = {0.0F, 0.5F}, .position = {64.0F, 0.0F}, .size = {88.0F, 88.0F}});
  Label& total = Text(engine, bank.Owner(), "TotalCoinsText",
                      {.anchor = {0.0F, 0.5F},
                       .position = {124.0F, 0.0F},
                       .size = {220.0F, 100.0F},
                       .pivot = {0.0F, 0.5F}},
                      "0", up::kLabelSize, true, up::kInk);
  total.SetAlignment(TextAlign::Left, TextVerticalAlign::Middle);
  view.totalCoinsText = total;

  // Middle: the sunburst behind the result, and the run's coins.
  RectTransform& result = FullElement(engine, root.Owner(), "ResultPanel");
  result.SetAnchoredPosition({EndGameViewController::kResultPanelHiddenX, 0.0F});
  view.resultPanelTrans = result;
  Image& sunburst = Element(engine, result.Owner(), "Sunburst",
                            {.position = {0.0F, kBadgeY}, .size = {kSunburstSize, kSunburstSize}})
                        .Owner()
                        .AddComponent<Image>();
  sunburst.SetKind(ImageKind::Sprite);
  sunburst.SetSprite(generated_images::SunburstSprite());
  sunburst.SetCatchesTaps(false);
  view.sunbrustImageTrans = *sunburst.Owner().GetComponent<RectTransform>();
  view.levelCompletedTextTrans = ResultTitle(engine, result.Owner(), "LevelCompletedText",
                                             view_icons::kTrophy, up::kGold, "LEVEL COMPLETE");
  GameObject& failed = ResultTitle(engine, result.Owner(), "LevelFailedText", view_icons::kBroken,
                                   up::kWhite, "LEVEL FAILED");
  view.levelFailedTextTrans = failed;
  // How far the run got, in small print in the gap between the heading and the coins.
  view.levelProgressText = SkyText(engine, failed, "ProgressText",
                                   {.position = {0.0F, kHeadingY - 70.0F}, .size = {900.0F, 50.0F}},
                                   "0% COMPLETE", up::kSmallSize);

  RectTransform& coins = Card(engine, result.Owner(), "CollectedCoinsPanel",
                              {.position = {0.0F, kCoinsY}, .size = kCoinsCard});
  auto& coinsGroup = coins.Owner().AddComponent<CanvasGroup>();
  coinsGroup.SetAlpha(0.0F);
  view.collectedCoinsGroup = coinsGroup;
  Text(engine, coins.Owner(), "Caption", {.position = {0.0F, 112.0F}, .size = {700.0F, 60.0F}},
       "COINS COLLECTED", up::kSmallSize, true, up::kNeutralIcon);
  Coin(engine, coins.Owner(), "Coin", {.position = {-84.0F, 38.0F}, .size = {84.0F, 84.0F}});
  Label& collected =
      Text(engine, coins.Owner(), "CollectedCoinsText",
           {.position = {-30.0F, 38.0F}, .size = {300.0F, 100.0F}, .pivot = {0.0F, 0.5F}}, "0",
           88.0F, true, up::kInk);
  collected.SetAlignment(TextAlign::Left, TextVerticalAlign::Middle);
  view.collectedCoinsText = collected;
  Button& claim = PrimaryButton(engine, coins.Owner(), "ClaimButton",
                                {.position = {0.0F, -86.0F}, .size = {420.0F, 116.0F}}, up::kGold,
                                up::kGoldLip, view_icons::kCheck, "CLAIM");
  Wire(claim, self, &EndGameViewController::OnClickClaimButton);
  view.claimButton = claim;
  // No double-coin button: the game shows no advertisements, so it could grant nothing. The
  // claim stands alone in the middle of the card.

  // Bottom: play (next or replay) between home and character.
  RectTransform& bottom = Element(engine, root.Owner(), "BottomPanel",
                                  {.anchor = {0.5F, 0.0F},
                                   .position = {0.0F, EndGameViewController::kBottomPanelHiddenY},
                                   .size = {0.0F, 300.0F},
                                   .pivot = {0.5F, 0.0F}});
  bottom.SetAnchors({0.0F, 0.0F}, {1.0F, 0.0F});
  view.bottonPanelTrans = bottom;
  RectTransform& buttons = Element(
      engine, bottom.Owner(), "MainButtons",
      {.anchor = {0.5F, 0.0F}, .position = {0.0F, kMainButtonsY}, .size = {960.0F, 190.0F}});
  buttons.SetLocalScale(glm::vec3(0.0F));
  view.mainButtonsPanelTrans = buttons;
  const glm::vec2 primarySize{500.0F, 180.0F};
  Button& next = PrimaryButton(engine, buttons.Owner(), "NextLevelButton", {.size = primarySize},
                               up::kGo, up::kGoLip, view_icons::kPlay, "NEXT");
  Wire(next, self, &EndGameViewController::OnClickPlayButton);
  view.nextLevelButtonTrans = next.Owner();
  Button& replay =
      PrimaryButton(engine, buttons.Owner(), "ReplayLevelButton", {.size = primarySize}, up::kGo,
                    up::kGoLip, view_icons::kReplay, "RETRY");
  Wire(replay, self, &EndGameViewController::OnClickPlayButton);
  view.replayLevelButtonTrans = replay.Owner();
  const glm::vec2 round{up::kRoundButton, up::kRoundButton};
  Button& home = RoundButton(engine, buttons.Owner(), "HomeButton",
                             {.position = {-395.0F, 0.0F}, .size = round}, view_icons::kHome);
  Wire(home, self, &EndGameViewController::OnClickHomeButton);
  view.homeButton = home;
  Wire(RoundButton(engine, buttons.Owner(), "CharacterButton",
                   {.position = {395.0F, 0.0F}, .size = round}, view_icons::kCharacter),
       self, &EndGameViewController::OnClickCharacterButton);
  return root.Owner();
}

}  // namespace skyhop::view_layouts
