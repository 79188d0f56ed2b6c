#include <algorithm>
#include <array>
#include <string>
#include <tuple>

#include "content/layouts/DailyRewardPanelLayout.h"
#include "content/layouts/ModalPanel.h"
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
#include "views/DailyRewardPanel.h"
#include "views/HomeViewController.h"

namespace skyhop::view_layouts {

namespace {
using namespace ui_kit;
namespace up = ui_palette;

constexpr float kTopHeight = 300.0F;
constexpr float kRowY = 48.0F + 75.0F + 16.0F;  // the round buttons' centres above the bottom
constexpr float kHomeRowStep = 200.0F;
constexpr float kFoldWidth = 200.0F;
// The switches stack up from just above the setting button, one round button and a gap apart,
// low enough that the third stays clear of the level in a landscape window.
constexpr float kFoldFirstY = kRowY + 180.0F;
constexpr float kFoldStep = 170.0F;
constexpr Color kOffIcon = up::Hex(0x9AA5B8);
// The stroke through an icon that is switched off, and the face-coloured gap around it.
constexpr glm::vec2 kStrikeSize{96.0F, 9.0F};
constexpr float kStrikeGap = 8.0F;
constexpr float kStrikeDegrees = -45.0F;

using HomeHandler = void (HomeViewController::*)();

// A height that follows the screen's shape: `portrait` units from the edge on a portrait phone's
// 1920 units and `landscape` on a landscape window's 1080. The anchor takes a share of the height
// and the offset the rest, so a landscape screen gathers the menu into its fewer units without
// the title and the level reaching down over the preview.
struct HeightPlace {
  float anchor;  // from the edge, as a share of the height
  float offset;  // units from the anchor, away from the edge
};
constexpr HeightPlace FollowHeight(float portrait, float landscape) {
  constexpr float kPortrait = 1920.0F;
  constexpr float kLandscape = 1080.0F;
  const float share = (portrait - landscape) / (kPortrait - kLandscape);
  return {share, portrait - share * kPortrait};
}
// The title, the level and play, measured from the top, the top and the bottom.
constexpr HeightPlace kTitle = FollowHeight(330.0F, 135.0F);
constexpr HeightPlace kLevel = FollowHeight(475.0F, 280.0F);
constexpr HeightPlace kPlay = FollowHeight(370.0F, 345.0F);

void Wire(Button& button, const Ref<HomeViewController>& view, HomeHandler handler) {
  button.SetOnClick([view, handler] {
    if (HomeViewController* target = view.Get()) {
      (target->*handler)();
    }
  });
}

Ref<RectTransform> RectOf(Button& button) {
  return {*button.Owner().GetComponent<RectTransform>()};
}

// One switch of the fold-out: a panel at the left edge of the button row (the screen's left edge
// on a phone held upright), so it opens beside the setting button at every shape of screen;
// folded in at x = -200, holding the on and the off button of one setting. Its transparency
// follows how far it is out (HomeViewController).
RectTransform& FoldPanel(Engine& engine, GameObject& row, const std::string& name, int place) {
  RectTransform& panel = Element(engine, row, name,
                                 {.anchor = {0.0F, 0.0F},
                                  .position = {HomeViewController::kFoldedInX,
                                               kFoldFirstY + kFoldStep * static_cast<float>(place)},
                                  .size = {kFoldWidth, up::kRoundButton},
                                  .pivot = {0.0F, 0.5F}});
  CanvasGroup& group = panel.Owner().AddComponent<CanvasGroup>();
  group.SetAlpha(0.0F);
  group.SetBlocksTaps(false);
  return panel;
}

// The same picture greyed and struck through: off reads at a glance, not only by its shade.
void StrikeThrough(Engine& engine, GameObject& face) {
  for (const auto& [name, size, color] :
       {std::tuple{"StrikeGap", kStrikeSize + glm::vec2(kStrikeGap), up::kWhite},
        std::tuple{"Strike", kStrikeSize, kOffIcon}}) {
    Image& bar = Shape(engine, face, name, {.size = size}, color, size.y * 0.5F);
    bar.SetCatchesTaps(false);
    bar.GetTransform().SetLocalEulerAngles({0.0F, 0.0F, kStrikeDegrees});
  }
}

enum class SwitchLook { On, Greyed, Struck };

Button& Switch(Engine& engine, GameObject& panel, const std::string& name, char32_t icon,
               SwitchLook look) {
  Button& button =
      RoundButton(engine, panel, name,
                  {.position = {40.0F, 0.0F}, .size = {up::kRoundButton, up::kRoundButton}}, icon);
  if (look != SwitchLook::On) {
    if (GameObject* glyph = button.Owner().Find("Face/Icon")) {
      glyph->GetComponent<Image>()->SetColor(kOffIcon);
    }
  }
  if (look == SwitchLook::Struck) {
    if (GameObject* face = button.Owner().Find("Face")) {
      StrikeThrough(engine, *face);
    }
  }
  return button;
}
// The dot on the gift's top right, over its ring: a white rim round a revive-red dot with a
// white "!". Taps go through it to the gift.
Ref<RectTransform> RewardBadge(Engine& engine, GameObject& gift) {
  constexpr float kBadge = 64.0F;
  constexpr float kRim = 8.0F;
  RectTransform& badge = Element(engine, gift, "Badge",
                                 {.anchor = {1.0F, 1.0F},
                                  .position = {-kBadge * 0.35F, -kBadge * 0.35F},
                                  .size = {kBadge + 2.0F * kRim, kBadge + 2.0F * kRim}});
  for (const auto& [name, color, size] : {std::tuple{"Rim", up::kWhite, kBadge + 2.0F * kRim},
                                          std::tuple{"Dot", up::kRevive, kBadge}}) {
    Image& disc = Shape(engine, badge.Owner(), name, {.size = {size, size}}, color, 0.0F);
    disc.SetKind(ImageKind::Circle);
    disc.SetCatchesTaps(false);
  }
  Text(engine, badge.Owner(), "Mark", {.size = {kBadge, kBadge}}, "!", kBadge * 0.75F, true,
       up::kWhite);
  badge.Owner().SetActive(false);
  return {badge};
}

// The records: the best level reached with each character, best first, a row for every
// character of the roster, all in view at once, on a modal panel like the daily reward's
// (closed until the trophy button opens it).
void BuildRecordsPanel(Engine& engine, GameObject& parent, HomeViewController& view,
                       std::size_t recordRowCount) {
  // The card takes half of the screen's height and 480 units more: 1020 of a landscape screen's
  // 1080 units, 1440 of a portrait one's 1920 (clear of the bank above and the round buttons
  // below); its rows share what the title leaves.
  constexpr float kRecordsHeightShare = 0.5F;
  constexpr float kRecordsExtraHeight = 480.0F;
  constexpr float kRecordsWidth = 900.0F;
  constexpr float kRecordsHeader = 170.0F;  // the trophy, the title and the close, from the top
  constexpr float kRecordsFooter = 60.0F;
  constexpr float kRecordsSideMargin = 40.0F;
  // Still a line with room above and below in a landscape screen's rows (about 54 units).
  constexpr float kRecordSize = 46.0F;
  const ModalParts modal = ModalPanel(engine, parent, "RecordsPanel", {});
  RectTransform& records = modal.card;
  records.SetAnchors({0.5F, 0.5F - kRecordsHeightShare * 0.5F},
                     {0.5F, 0.5F + kRecordsHeightShare * 0.5F});
  records.SetSizeDelta({kRecordsWidth, kRecordsExtraHeight});
  Icon(engine, records.Owner(), "Trophy",
       {.anchor = {0.5F, 1.0F}, .position = {-230.0F, -95.0F}, .size = {100.0F, 100.0F}},
       view_icons::kTrophy, up::kGoldLip);
  Text(engine, records.Owner(), "Title",
       {.anchor = {0.5F, 1.0F}, .position = {40.0F, -95.0F}, .size = {440.0F, 110.0F}}, "RECORDS",
       up::kLabelSize * 1.2F, true, up::kInk);
  RectTransform& rows = Element(engine, records.Owner(), "Rows",
                                {.position = {0.0F, (kRecordsFooter - kRecordsHeader) * 0.5F}});
  rows.SetAnchors({0.0F, 0.0F}, {1.0F, 1.0F});
  rows.SetSizeDelta({-2.0F * kRecordsSideMargin, -(kRecordsHeader + kRecordsFooter)});
  const float share = 1.0F / static_cast<float>(std::max<std::size_t>(recordRowCount, 1));
  for (std::size_t i = 0; i < recordRowCount; ++i) {
    Label& label = Text(engine, rows.Owner(), "Row" + std::to_string(i), {}, "", kRecordSize,
                        i == 0, up::kInk);
    RectTransform& place = *label.Owner().GetComponent<RectTransform>();
    const float top = 1.0F - share * static_cast<float>(i);
    place.SetAnchors({0.0F, top - share}, {1.0F, top});
    place.SetSizeDelta({0.0F, 0.0F});
    view.recordRows.emplace_back(label);
  }
  Wire(modal.close, Ref<HomeViewController>(view), &HomeViewController::OnClickCloseRecordsButton);
  view.closeRecordsButton = modal.close;
  view.recordsPanelTrans = modal.root;
}
}  // namespace

GameObject& BuildHomeView(Engine& engine, GameObject& holder,
                          const std::vector<DailyRewardConfiguration>& rewards,
                          std::size_t recordRowCount) {
  RectTransform& root = FullElement(engine, holder, "HomeView");
  root.Owner().SetActive(false);
  auto& view = root.Owner().AddComponent<HomeViewController>();
  view.viewType = ViewType::HOME_VIEW;
  const Ref<HomeViewController> self(view);

  // Top: the coin bank in a pill at the right.
  // Across the whole width, so a landscape screen keeps the bank in its corner, clear of the title.
  RectTransform& top = Element(engine, root.Owner(), "TopPanel",
                               {.anchor = {0.5F, 1.0F},
                                .position = {0.0F, 200.0F},
                                .size = {0.0F, kTopHeight},
                                .pivot = {0.5F, 1.0F}});
  top.SetAnchors({0.0F, 1.0F}, {1.0F, 1.0F});
  view.topPanelTrans = top;
  view.totalCoinsText = CoinBankChip(engine, top.Owner());
  view.warningSignTrans = Element(engine, top.Owner(), "WarningSign", {.size = {0.0F, 0.0F}});

  // The title and the level in the upper third.
  Label& title = SkyText(engine, root.Owner(), "GameName",
                         {.anchor = {0.5F, 1.0F - kTitle.anchor},
                          .position = {0.0F, -kTitle.offset},
                          .size = {1000.0F, 180.0F}},
                         "Skyhop", up::kTitleSize * 1.2F);
  view.gameNameTrans = *title.Owner().GetComponent<RectTransform>();
  view.currentLevelText = SkyText(engine, root.Owner(), "CurrentLevelText",
                                  {.anchor = {0.5F, 1.0F - kLevel.anchor},
                                   .position = {0.0F, -kLevel.offset},
                                   .size = {800.0F, 100.0F}},
                                  "LEVEL: 1", up::kLabelSize);

  // Bottom: play, the row of round buttons, and the fold-out above the setting button. The panel
  // is as tall as the screen, so play can follow the screen's height.
  RectTransform& bottom = Element(engine, root.Owner(), "BottomPanel",
                                  {.anchor = {0.5F, 0.0F},
                                   .position = {0.0F, -500.0F},
                                   .size = {1080.0F, 0.0F},
                                   .pivot = {0.5F, 0.0F}});
  bottom.SetAnchors({0.5F, 0.0F}, {0.5F, 1.0F});
  view.bottomPanelTrans = bottom;
  Button& play = PrimaryButton(
      engine, bottom.Owner(), "PlayButton",
      {.anchor = {0.5F, kPlay.anchor}, .position = {0.0F, kPlay.offset}, .size = {640.0F, 200.0F}},
      up::kGo, up::kGoLip, view_icons::kPlay, "PLAY");
  view.playButtonTrans = RectOf(play);
  Wire(play, self, &HomeViewController::OnClickPlayButton);

  struct Round {
    const char* name;
    char32_t icon;
    HomeHandler handler;
  };
  const std::array<Round, 5> row{{
      {"SettingButton", view_icons::kSettings, &HomeViewController::OnClickSettingButton},
      {"RewardButton", view_icons::kGift, &HomeViewController::OnClickRewardButton},
      {"LeaderboardButton", view_icons::kTrophy, &HomeViewController::OnClickLeaderboardButton},
      {"RemoveAdsButton", view_icons::kNoAds, &HomeViewController::OnClickRemoveAdsButton},
      {"CharacterButton", view_icons::kCharacter, &HomeViewController::OnClickCharacterButton},
  }};
  float x = -2.0F * kHomeRowStep;
  for (const Round& round : row) {
    Button& button = RoundButton(engine, bottom.Owner(), round.name,
                                 {.anchor = {0.5F, 0.0F},
                                  .position = {x, kRowY},
                                  .size = {up::kRoundButton, up::kRoundButton}},
                                 round.icon);
    Wire(button, self, round.handler);
    if (round.handler == &HomeViewController::OnClickSettingButton) {
      view.settingButton = button;
    } else if (round.handler == &HomeViewController::OnClickLeaderboardButton) {
      view.leaderboardButtonTrans = RectOf(button);
    } else if (round.handler == &HomeViewController::OnClickRewardButton) {
      view.rewardBadgeTrans = RewardBadge(engine, button.Owner());
    } else if (round.handler == &HomeViewController::OnClickRemoveAdsButton) {
      view.removeAdsButtonTrans = RectOf(button);
    }
    x += kHomeRowStep;
  }
  view.shareButtonTrans = Element(engine, bottom.Owner(), "ShareButton", {.size = {0.0F, 0.0F}});
  view.rateAppButtonTrans =
      Element(engine, bottom.Owner(), "RateAppButton", {.size = {0.0F, 0.0F}});

  // The speaker loses its waves when off, so it needs no stroke; the note and the bolt do.
  RectTransform& sound = FoldPanel(engine, bottom.Owner(), "SoundButtons", 0);
  view.soundButtonsTrans = sound;
  Button& soundOn =
      Switch(engine, sound.Owner(), "SoundOnButton", view_icons::kSoundOn, SwitchLook::On);
  Button& soundOff =
      Switch(engine, sound.Owner(), "SoundOffButton", view_icons::kSoundOff, SwitchLook::Greyed);
  view.soundOnButtonTrans = RectOf(soundOn);
  view.soundOffButtonTrans = RectOf(soundOff);
  Wire(soundOn, self, &HomeViewController::OnClickSoundButton);
  Wire(soundOff, self, &HomeViewController::OnClickSoundButton);
  RectTransform& music = FoldPanel(engine, bottom.Owner(), "MusicButtons", 1);
  view.musicButtonsTrans = music;
  Button& musicOn =
      Switch(engine, music.Owner(), "MusicOnButton", view_icons::kMusic, SwitchLook::On);
  Button& musicOff =
      Switch(engine, music.Owner(), "MusicOffButton", view_icons::kMusic, SwitchLook::Struck);
  view.musicOnButtonTrans = RectOf(musicOn);
  view.musicOffButtonTrans = RectOf(musicOff);
  Wire(musicOn, self, &HomeViewController::OnClickMusicButton);
  Wire(musicOff, self, &HomeViewController::OnClickMusicButton);
  RectTransform& quick = FoldPanel(engine, bottom.Owner(), "QuickSwipeButtons", 2);
  view.quickSwipeButtonsTrans = quick;
  Button& quickOn =
      Switch(engine, quick.Owner(), "QuickSwipeOnButton", view_icons::kQuickSwipe, SwitchLook::On);
  Button& quickOff = Switch(engine, quick.Owner(), "QuickSwipeOffButton", view_icons::kQuickSwipe,
                            SwitchLook::Struck);
  view.quickSwipeOnButtonTrans = RectOf(quickOn);
  view.quickSwipeOffButtonTrans = RectOf(quickOff);
  Wire(quickOn, self, &HomeViewController::OnClickQuickSwipeButton);
  Wire(quickOff, self, &HomeViewController::OnClickQuickSwipeButton);

  // The answer to remove ads: there are none.
  RectTransform& note = Card(engine, root.Owner(), "NoAdsNote",
                             {.position = {0.0F, -80.0F}, .size = {820.0F, 170.0F}});
  Text(engine, note.Owner(), "Text", {.size = {780.0F, 150.0F}}, "Skyhop shows no ads.",
       up::kLabelSize, true, up::kInk);
  view.noAdsNoteTrans = note;
  note.Owner().SetActive(false);

  BuildRecordsPanel(engine, root.Owner(), view, recordRowCount);

  DailyRewardPanel& reward = BuildDailyRewardPanel(engine, root.Owner(), rewards, [self] {
    if (HomeViewController* target = self.Get()) {
      target->OnClickCloseRewardButton();
    }
  });
  reward.onClaimed = [self] {
    if (HomeViewController* target = self.Get()) {
      target->ShowRewardBadge();
    }
  };
  view.dailyRewardPanel = reward;
  return root.Owner();
}

}  // namespace skyhop::view_layouts
