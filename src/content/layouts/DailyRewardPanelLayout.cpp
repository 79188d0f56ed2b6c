#include "content/layouts/DailyRewardPanelLayout.h"

#include <string>

#include "content/layouts/ModalPanel.h"
#include "content/layouts/UiKit.h"
#include "content/layouts/UiPalette.h"
#include "content/layouts/ViewIcons.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "views/DailyRewardPanel.h"

namespace skyhop::view_layouts {

namespace {
using namespace ui_kit;
namespace up = ui_palette;

// The card fits a landscape screen's 1080 units of height inside the safe margins.
constexpr glm::vec2 kCard{900.0F, 980.0F};
constexpr float kTitleY = 410.0F;
constexpr float kHintY = 335.0F;
// Four days to a row and the ninth across the whole last row.
constexpr int kPerRow = 4;
constexpr glm::vec2 kTile{190.0F, 140.0F};
constexpr float kTileGap = 20.0F;
constexpr float kFirstRowY = 220.0F;
constexpr float kRewardRowStep = kTile.y + 16.0F;
constexpr float kTodayY = -235.0F;
constexpr float kClaimY = -380.0F;
constexpr glm::vec2 kClaim{560.0F, 160.0F};
// The pill that stands in for the claim once today's is made: wider than the claim, as its
// words are more, with a quarter of its height clear at each end.
constexpr glm::vec2 kComeBack{720.0F, kClaim.y};
constexpr float kPillEndRoom = kComeBack.y * 0.25F;
constexpr Color kLaterTile = up::Hex(0xEEF2F8);
constexpr Color kDisabledFace = up::Hex(0xC9D1DE);
// A shade under the disabled grey's label colour: the line still has to read at arm's length.
constexpr Color kDisabledLabel = up::Hex(0x8693A8);

// One day's tile: its name above, its coins (or a check once claimed) below.
void DayTile(Engine& engine, GameObject& card, DailyRewardPanel& panel, int day, glm::vec2 at,
             glm::vec2 size, const std::vector<DailyRewardConfiguration>& rewards) {
  const float scale = size.x > kTile.x ? 1.25F : 1.0F;
  Image& tile = Shape(engine, card, "Day" + std::to_string(day + 1), {.position = at, .size = size},
                      kLaterTile, 32.0F);
  tile.SetCatchesTaps(false);
  GameObject& owner = tile.Owner();
  panel.dayTileImages.emplace_back(tile);
  panel.dayNameTexts.emplace_back(
      Text(engine, owner, "Name", {.position = {0.0F, 38.0F}, .size = {size.x, 50.0F}},
           "DAY " + std::to_string(day + 1), 36.0F * scale, true, up::kNeutralIcon));
  const float coinSize = 52.0F * scale;
  const float coinX = -50.0F * scale;
  panel.dayCoinImages.emplace_back(
      Coin(engine, owner, "Coin", {.position = {coinX, -24.0F}, .size = {coinSize, coinSize}}));
  panel.dayCheckImages.emplace_back(
      Icon(engine, owner, "Check", {.position = {coinX, -24.0F}, .size = {coinSize, coinSize}},
           view_icons::kCheck, up::kGo));
  const auto index = static_cast<std::size_t>(day);
  const int coins = index < rewards.size() ? rewards[index].CoinAmount() : 0;
  // The number starts just right of the coin, so longer amounts grow away from it.
  const float textWidth = 116.0F * scale;
  Label& amount =
      Text(engine, owner, "Coins",
           {.position = {coinX + coinSize * 0.5F + 8.0F * scale + textWidth * 0.5F, -24.0F},
            .size = {textWidth, 60.0F}},
           std::to_string(coins), 44.0F * scale, true, up::kNeutralIcon);
  amount.SetAlignment(TextAlign::Left, TextVerticalAlign::Middle);
  panel.dayCoinsTexts.emplace_back(amount);
  if (scale > 1.0F) {
    // The streak's last day is its big one.
    for (const float side : {-1.0F, 1.0F}) {
      Icon(engine, owner, side < 0.0F ? "GiftLeft" : "GiftRight",
           {.position = {side * (size.x * 0.5F - 90.0F), 0.0F}, .size = {84.0F, 84.0F}},
           view_icons::kGift, up::kGoldLip);
    }
  }
}
}  // namespace

DailyRewardPanel& BuildDailyRewardPanel(Engine& engine, GameObject& parent,
                                        const std::vector<DailyRewardConfiguration>& rewards,
                                        std::function<void()> onClose) {
  const ModalParts modal = ModalPanel(engine, parent, "DailyRewardPanel", {.size = kCard});
  auto& panel = modal.root.Owner().AddComponent<DailyRewardPanel>();
  panel.listDailyRewardConfig = rewards;
  panel.claimedLook = {up::Hex(0xDDF6E6), up::Hex(0x6E9A7E)};
  panel.todayLook = {up::kGold, up::kWhite};
  panel.laterLook = {kLaterTile, up::kNeutralIcon};
  const Ref<DailyRewardPanel> self(panel);

  // The bank, where the menu shows it, so the claim is seen counting in.
  panel.totalCoinsText = CoinBankChip(engine, modal.root.Owner());

  panel.cardTrans = modal.card;
  GameObject& body = modal.card.Owner();
  Icon(engine, body, "Gift", {.position = {-320.0F, kTitleY}, .size = {80.0F, 80.0F}},
       view_icons::kGift, up::kGoldLip);
  Text(engine, body, "Title", {.position = {10.0F, kTitleY}, .size = {540.0F, 110.0F}},
       "DAILY REWARD", 66.0F, true, up::kInk);
  Text(engine, body, "Hint", {.position = {0.0F, kHintY}, .size = {820.0F, 60.0F}},
       "Miss a day and the streak starts over", up::kSmallSize * 0.9F, false, up::kNeutralIcon);
  modal.close.SetOnClick(std::move(onClose));
  panel.closeButton = modal.close;

  const float rowWidth = kTile.x * kPerRow + kTileGap * (kPerRow - 1);
  for (int day = 0; day < static_cast<int>(DayType::DAY_9); ++day) {
    const int column = day % kPerRow;
    const int row = day / kPerRow;
    const glm::vec2 at{
        -rowWidth * 0.5F + kTile.x * 0.5F + (kTile.x + kTileGap) * static_cast<float>(column),
        kFirstRowY - kRewardRowStep * static_cast<float>(row)};
    DayTile(engine, body, panel, day, at, kTile, rewards);
  }
  DayTile(engine, body, panel, static_cast<int>(DayType::DAY_9),
          {0.0F, kFirstRowY - kRewardRowStep * 2}, {rowWidth, kTile.y}, rewards);

  Text(engine, body, "TodayLabel", {.position = {-230.0F, kTodayY}, .size = {200.0F, 80.0F}},
       "TODAY", up::kSmallSize * 1.1F, true, up::kNeutralIcon);
  Coin(engine, body, "TodayCoin", {.position = {-80.0F, kTodayY}, .size = {76.0F, 76.0F}});
  panel.todayCoinsText =
      Text(engine, body, "TodayCoins", {.position = {80.0F, kTodayY}, .size = {240.0F, 90.0F}},
           "+0", up::kLabelSize * 1.1F, true, up::kGoldLip);

  Button& claim =
      PrimaryButton(engine, body, "ClaimButton", {.position = {0.0F, kClaimY}, .size = kClaim},
                    up::kGold, up::kGoldLip, view_icons::kGift, "CLAIM");
  claim.SetOnClick([self] {
    if (DailyRewardPanel* target = self.Get()) {
      target->OnClickClaimButton();
    }
  });
  panel.claimButton = claim;
  Image& comeBack =
      Shape(engine, body, "ComeBackTomorrow", {.position = {0.0F, kClaimY}, .size = kComeBack},
            kDisabledFace, kComeBack.y * 0.5F);
  comeBack.SetCatchesTaps(false);
  Label& comeBackText =
      Text(engine, comeBack.Owner(), "Caption", {.size = kComeBack}, "COME BACK TOMORROW",
           up::kButtonTextSize * 0.75F, true, kDisabledLabel);
  // A font that sets the words wider than the room left gets a size that fits.
  const float room = kComeBack.x - 2.0F * kPillEndRoom;
  if (const float width = comeBackText.PreferredSize().x; width > room) {
    comeBackText.SetFontSize(comeBackText.FontSize() * room / width);
  }
  panel.comeBackTrans = *comeBack.Owner().GetComponent<RectTransform>();
  comeBack.Owner().SetActive(false);

  return panel;
}

}  // namespace skyhop::view_layouts
