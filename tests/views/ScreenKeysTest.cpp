// Every screen answers Enter and Esc on the keyboard and A and B on a gamepad, sent through the
// same map the window backend uses, exactly as a tap on the button each names would.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "content/data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/platform/InputMap.h"
#include "engine/runtime/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "run/IngameManager.h"
#include "services/EffectClips.h"
#include "services/ServicesManager.h"
#include "services/StoreKeys.h"
#include "support/GameHarness.h"
#include "support/SoundCounter.h"
#include "support/ViewTesting.h"
#include "views/CharacterManager.h"
#include "views/CharacterViewController.h"
#include "views/DailyRewardPanel.h"
#include "views/EndGameViewController.h"
#include "views/HomeViewController.h"
#include "views/LoadingManager.h"
#include "views/ReviveViewController.h"
#include "views/ViewManager.h"

namespace skyhop {
namespace {

using testing_support::GameHarness;
using testing_support::SecondsUntil;

enum class Device { Keyboard, Gamepad };
enum class Action { Confirm, Back };

void Send(Engine& engine, Device device, Action action) {
  if (device == Device::Keyboard) {
    QueueDeskKey(engine.Keys(), action == Action::Confirm ? DeskKey::Enter : DeskKey::Escape);
  } else {
    QueuePadButton(engine.Keys(), action == Action::Confirm ? PadButton::A : PadButton::B);
  }
  engine.RunFrame();
}

ViewManager& Views(GameHarness& game) {
  return *ViewManager::Instance(game.GetEngine());
}

// Whether the game went through the loading scene toward `target` within half a second.
testing::AssertionResult HeadsFor(GameHarness& game, const std::string& target) {
  game.RunSeconds(0.5);
  const std::string& scene = game.GetEngine().Scenes().ActiveSceneName();
  if (scene == LoadingManager::kSceneName &&
      LoadingManager::TargetScene(game.GetEngine()) == target) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "in " << scene << " heading for '"
                                     << LoadingManager::TargetScene(game.GetEngine()) << "'";
}

testing::AssertionResult StaysIn(GameHarness& game, const std::string& scene) {
  game.RunSeconds(0.5);
  const std::string& now = game.GetEngine().Scenes().ActiveSceneName();
  if (now == scene) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "went to " << now;
}

void OpenHome(GameHarness& game) {
  game.Load("Home");
  game.RunSeconds(1.1);  // popped and slid in
}

HomeViewController& HomeView(GameHarness& game) {
  return *Views(game).GetHomeViewController();
}

// The character scene with `bank` coins and roster entry `index` centred by the carousel.
void OpenCharacter(GameHarness& game, int bank, int index) {
  game.GetEngine().Store().SetInt(StoreKeys::PPK_TOTAL_COINS, bank);
  game.GetEngine().Store().SetInt(StoreKeys::PPK_SELECTED_CHARACTER, index);
  game.Load("Character");
  game.RunSeconds(0.9);
}

CharacterViewController& CharacterView(GameHarness& game) {
  return *Views(game).GetCharacterViewController();
}

const std::string& NameOf(int index) {
  return GameHarness::Data().characters.at(static_cast<std::size_t>(index)).name;
}

int PriceOf(int index) {
  return GameHarness::Data().characters.at(static_cast<std::size_t>(index)).price;
}

void OpenRevive(GameHarness& game) {
  testing_support::StartLevel(game);
  IngameManager::Instance(game.GetEngine())->HandlePlayerDied();
  game.RunSeconds(1.3);
}

// The result of a completed level with `collected` coins, its panels settled.
void OpenResult(GameHarness& game, int collected) {
  testing_support::StartLevel(game);
  ServicesManager::Instance(game.GetEngine())->GetCoinManager().SetCollectedCoins(collected);
  IngameManager::Instance(game.GetEngine())->CompletedLevel();
  game.RunSeconds(2.5);
}

int StoredInt(GameHarness& game, const std::string& key) {
  return game.GetEngine().Store().GetInt(key, -1);
}

struct ScreenKeyCase {
  const char* name;
  std::function<void(GameHarness&)> open;
  Action action;
  std::function<testing::AssertionResult(GameHarness&)> outcome;
};

class ScreenKeysTest : public testing::TestWithParam<std::tuple<ScreenKeyCase, Device>> {};

TEST_P(ScreenKeysTest, TheKeyDoesWhatATapOnTheNamedButtonDoes) {
  const auto& [screen, device] = GetParam();
  GameHarness game;
  screen.open(game);
  Send(game.GetEngine(), device, screen.action);
  EXPECT_TRUE(screen.outcome(game));
}

const ScreenKeyCase kScreens[] = {
    {"HomeConfirmPlays", OpenHome, Action::Confirm,
     [](GameHarness& game) { return HeadsFor(game, "Ingame"); }},
    {"HomeBackWithNothingOpenStays", OpenHome, Action::Back,
     [](GameHarness& game) { return StaysIn(game, "Home"); }},
    {"HomeBackFoldsTheSettingsIn",
     [](GameHarness& game) {
       OpenHome(game);
       testing_support::TapButton(game, HomeView(game), "BottomPanel/SettingButton");
       game.RunSeconds(0.7);
     },
     Action::Back,
     [](GameHarness& game) {
       game.RunSeconds(0.7);
       const float x = HomeView(game).soundButtonsTrans->AnchoredPosition().x;
       return HomeView(game).settingButtonTurn == 1 && x < HomeViewController::kFoldedInX + 1.0F
                  ? testing::AssertionSuccess()
                  : testing::AssertionFailure() << "the fold-out stands at " << x;
     }},
    {"HomeBackClosesTheRecords",
     [](GameHarness& game) {
       OpenHome(game);
       testing_support::TapButton(game, HomeView(game), "BottomPanel/LeaderboardButton");
     },
     Action::Back,
     [](GameHarness& game) {
       return HomeView(game).recordsPanelTrans->Owner().ActiveSelf()
                  ? testing::AssertionFailure() << "the records are still open"
                  : testing::AssertionSuccess();
     }},
    {"HomeConfirmUnderTheRecordsClosesThemAndPlaysNothing",
     [](GameHarness& game) {
       OpenHome(game);
       testing_support::TapButton(game, HomeView(game), "BottomPanel/LeaderboardButton");
     },
     Action::Confirm,
     [](GameHarness& game) {
       return HomeView(game).recordsPanelTrans->Owner().ActiveSelf()
                  ? testing::AssertionFailure() << "the records are still open"
                  : StaysIn(game, "Home");
     }},
    {"HomeBackClosesTheDailyRewardAndGivesPlayBack",
     [](GameHarness& game) {
       OpenHome(game);
       testing_support::TapButton(game, HomeView(game), "BottomPanel/RewardButton");
       game.RunSeconds(0.5);
     },
     Action::Back,
     [](GameHarness& game) {
       if (HomeView(game).dailyRewardPanel->IsOpen()) {
         return testing::AssertionFailure() << "the reward is still open";
       }
       const Button* play = HomeView(game).playButtonTrans->Owner().GetComponent<Button>();
       return game.GetEngine().Ui().FocusedButton() == play
                  ? testing::AssertionSuccess()
                  : testing::AssertionFailure() << "Enter no longer plays";
     }},
    {"CharacterConfirmSelectsTheCentredOne",
     [](GameHarness& game) {
       game.GetEngine().Store().SetInt(NameOf(2), 1);
       OpenCharacter(game, 0, 2);
       game.GetEngine().Store().SetInt(StoreKeys::PPK_SELECTED_CHARACTER, 0);
       // Shown again now that another one is the chosen: select takes presses.
       CharacterViewController& view = CharacterView(game);
       view.UpdateCharacterInfor(*view.currentCharacterInforController);
     },
     Action::Confirm,
     [](GameHarness& game) {
       if (StoredInt(game, StoreKeys::PPK_SELECTED_CHARACTER) != 2) {
         return testing::AssertionFailure() << "the selection was not stored";
       }
       return HeadsFor(game, "Home");
     }},
    {"CharacterConfirmUnlocksWhatTheBankCovers",
     [](GameHarness& game) { OpenCharacter(game, PriceOf(1), 1); }, Action::Confirm,
     [](GameHarness& game) {
       if (StoredInt(game, NameOf(1)) != 1) {
         return testing::AssertionFailure() << "not unlocked";
       }
       return CharacterView(game).selectButton->Owner().ActiveSelf()
                  ? StaysIn(game, "Character")
                  : testing::AssertionFailure() << "select did not replace unlock";
     }},
    {"CharacterConfirmLeavesWhatTheBankCannotCoverLocked",
     [](GameHarness& game) { OpenCharacter(game, PriceOf(1) - 1, 1); }, Action::Confirm,
     [](GameHarness& game) {
       return StoredInt(game, NameOf(1)) == 1 ? testing::AssertionFailure() << "unlocked"
                                              : StaysIn(game, "Character");
     }},
    {"CharacterBackClosesWithoutSelecting", [](GameHarness& game) { OpenCharacter(game, 0, 0); },
     Action::Back,
     [](GameHarness& game) {
       if (StoredInt(game, StoreKeys::PPK_SELECTED_CHARACTER) != 0) {
         return testing::AssertionFailure() << "the selection changed";
       }
       return HeadsFor(game, "Home");
     }},
    {"ReviveConfirmRevives", OpenRevive, Action::Confirm,
     [](GameHarness& game) {
       game.RunSeconds(0.2);
       const IngameState state = IngameManager::Instance(game.GetEngine())->GetIngameState();
       return state == IngameState::Ingame_Playing
                  ? testing::AssertionSuccess()
                  : testing::AssertionFailure() << "run state " << static_cast<int>(state);
     }},
    {"ReviveBackDeclines", OpenRevive, Action::Back,
     [](GameHarness& game) {
       game.RunSeconds(0.5);
       return Views(game).ActiveViewType() == ViewType::ENDGAME_VIEW
                  ? testing::AssertionSuccess()
                  : testing::AssertionFailure() << "no result screen";
     }},
    {"ResultConfirmClaimsTheCoins", [](GameHarness& game) { OpenResult(game, 12); },
     Action::Confirm,
     [](GameHarness& game) {
       game.RunSeconds(1.0);
       const int bank = StoredInt(game, StoreKeys::PPK_TOTAL_COINS);
       return bank == 12 ? StaysIn(game, "Ingame")
                         : testing::AssertionFailure() << "the bank holds " << bank;
     }},
    {"ResultConfirmWithNothingToClaimPlaysOn", [](GameHarness& game) { OpenResult(game, 0); },
     Action::Confirm, [](GameHarness& game) { return HeadsFor(game, "Ingame"); }},
    {"ResultBackClaimsTheCoinsAndGoesHome", [](GameHarness& game) { OpenResult(game, 12); },
     Action::Back,
     [](GameHarness& game) {
       const int bank = StoredInt(game, StoreKeys::PPK_TOTAL_COINS);
       return bank == 12 ? HeadsFor(game, "Home")
                         : testing::AssertionFailure() << "the bank holds " << bank;
     }},
    {"LoadingIgnoresTheKeys",
     [](GameHarness& game) {
       OpenHome(game);
       testing_support::TapButton(game, HomeView(game), "BottomPanel/PlayButton");
       game.RunSeconds(0.3);
     },
     Action::Confirm,
     [](GameHarness& game) {
       if (game.GetEngine().Ui().FocusedButton() != nullptr) {
         return testing::AssertionFailure() << "a button is named";
       }
       return SecondsUntil(
                  game, [&game] { return game.GetEngine().Scenes().ActiveSceneName() == "Ingame"; },
                  3.0) >= 0.0
                  ? testing::AssertionSuccess()
                  : testing::AssertionFailure() << "the load did not go on to the run";
     }},
    {"IntroConfirmSkips", [](GameHarness& game) { game.Load("Intro"); }, Action::Confirm,
     [](GameHarness& game) {
       game.RunFrames(2);
       return game.GetEngine().Scenes().ActiveSceneName() == "Home"
                  ? testing::AssertionSuccess()
                  : testing::AssertionFailure() << "still in the intro";
     }},
    {"IntroBackSkips", [](GameHarness& game) { game.Load("Intro"); }, Action::Back,
     [](GameHarness& game) {
       game.RunFrames(2);
       return game.GetEngine().Scenes().ActiveSceneName() == "Home"
                  ? testing::AssertionSuccess()
                  : testing::AssertionFailure() << "still in the intro";
     }},
};

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenKeysTest,
    testing::Combine(testing::ValuesIn(kScreens),
                     testing::Values(Device::Keyboard, Device::Gamepad)),
    [](const testing::TestParamInfo<std::tuple<ScreenKeyCase, Device>>& testCase) {
      return std::string(std::get<0>(testCase.param).name) +
             (std::get<1>(testCase.param) == Device::Keyboard ? "_Keyboard" : "_Gamepad");
    });

TEST(ScreenKeysTest, TheReviveButtonClicksOnceHoweverOftenItIsPressed) {
  GameHarness game;
  OpenRevive(game);
  const testing_support::SoundCounter clicks(game.GetEngine(), &EffectClips::button);
  Send(game.GetEngine(), Device::Keyboard, Action::Confirm);
  Send(game.GetEngine(), Device::Gamepad, Action::Confirm);
  Send(game.GetEngine(), Device::Keyboard, Action::Back);
  game.RunSeconds(0.5);
  EXPECT_EQ(clicks.Count(), 1);
  EXPECT_EQ(IngameManager::Instance(game.GetEngine())->GetIngameState(),
            IngameState::Ingame_Playing);
}

TEST(ScreenKeysTest, EachScreenRingsItsMainButton) {
  GameHarness game;
  OpenHome(game);
  EXPECT_EQ(game.GetEngine().Ui().FocusedButton(),
            HomeView(game).playButtonTrans->Owner().GetComponent<Button>());
  GameHarness shop;
  shop.GetEngine().Store().SetInt(NameOf(1), 1);
  OpenCharacter(shop, 0, 0);
  EXPECT_EQ(shop.GetEngine().Ui().FocusedButton(), nullptr)
      << "the character already chosen has nothing to select";
  CharacterView(shop).UpdateCharacterInfor(
      *shop.GetEngine().FindComponent<CharacterManager>()->listCharacterInforController.at(1));
  EXPECT_EQ(shop.GetEngine().Ui().FocusedButton(), CharacterView(shop).selectButton.Get());
}

}  // namespace
}  // namespace skyhop
