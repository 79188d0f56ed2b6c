// The character screen's carousel, driven through the real pointer like a finger.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Keyboard.h"
#include "engine/core/Screen.h"
#include "engine/platform/InputMap.h"
#include "engine/runtime/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/UiTestScene.h"
#include "services/ServicesManager.h"
#include "services/StoreKeys.h"
#include "support/GameHarness.h"
#include "support/ScreenSizes.h"
#include "views/CharacterManager.h"
#include "views/CharacterViewController.h"
#include "views/ViewManager.h"

namespace skyhop {
namespace {

using testing_support::GameHarness;

constexpr float kY = 480.0F;
constexpr float kCarouselTolerance = 1e-3F;
// The shipped roster has 12 characters.
constexpr int kLast = 11;

class CharacterCarouselTest : public testing::Test {
 protected:
  // At the layout's reference size unless told otherwise: there a screen pixel is a reference
  // pixel, the carousel's unit of drag.
  void Open(std::optional<int> storedSelection, Screen screen = {1080, 1920}) {
    GetEngine().GetScreen() = screen;
    if (storedSelection) {
      GetEngine().Store().SetInt(StoreKeys::PPK_SELECTED_CHARACTER, *storedSelection);
    }
    game_.Load("Character");
    game_.RunFrames(1);
    carousel_ = GetEngine().FindComponent<CharacterManager>();
    ASSERT_NE(carousel_, nullptr);
    ASSERT_EQ(carousel_->listCharacterInforController.size(), static_cast<std::size_t>(kLast + 1));
  }

  Engine& GetEngine() { return game_.GetEngine(); }
  CharacterManager& Carousel() const { return *carousel_; }
  CharacterInforController& Clone(int index) const {
    return *Carousel().listCharacterInforController.at(static_cast<std::size_t>(index));
  }
  float Z(int index) const { return Clone(index).GetTransform().Position().z; }
  float Scale(int index) const { return Clone(index).GetTransform().LocalScale().x; }
  // Sounds started on the effect source since the carousel opened (the only sound it plays is
  // the tick), counted as they appear frame by frame.
  int Ticks() const { return ticks_; }
  void Frame() {
    game_.RunFrames(1);
    const int playing =
        ServicesManager::Instance(GetEngine())->GetSoundManager().soundSource->OneShotCount();
    ticks_ += std::max(0, playing - playing_);
    playing_ = playing;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Frame();
    }
  }

  void Press(float x) {
    GetEngine().Input().QueuePress({x, y_});
    Frame();
  }
  void MoveTo(float x) {
    GetEngine().Input().QueueMove({x, y_});
    Frame();
  }
  void Release(float x) {
    GetEngine().Input().QueueRelease({x, y_});
    Frame();
  }
  // Moves the pointer in equal steps, one per frame, from where it was pressed.
  void DragBy(float from, float pixels, int frames) {
    for (int i = 1; i <= frames; ++i) {
      MoveTo(from + pixels * static_cast<float>(i) / static_cast<float>(frames));
    }
  }
  // Frames until the snap is over, after the release frame.
  int FramesUntilSnapped() {
    int frames = 0;
    while (Carousel().isSnaping && frames < 100) {
      Frame();
      ++frames;
    }
    return frames;
  }

  GameHarness game_;
  float y_ = kY;
  CharacterManager* carousel_ = nullptr;
  int ticks_ = 0;
  int playing_ = 0;
};

TEST_F(CharacterCarouselTest, OpensOnTheStoredSelectionCentredAndLarger) {
  Open(2);
  EXPECT_EQ(Carousel().currentCharacterController.Get(), &Clone(2));
  for (int i = 0; i <= kLast; ++i) {
    EXPECT_FLOAT_EQ(Z(i), 20.0F * static_cast<float>(i - 2)) << i;
    EXPECT_FLOAT_EQ(Scale(i), i == 2 ? 1.25F : 1.0F) << i;
    EXPECT_EQ(Clone(i).SequenceNumber(), i);
  }
  EXPECT_FLOAT_EQ(Z(0), -40.0F);
  EXPECT_FLOAT_EQ(Z(4), 40.0F);
  EXPECT_EQ(GetEngine().Clock().TargetFrameRate(), 60);
}

struct OutsideCase {
  const char* name;
  int stored;
  int centred;
};

class CarouselSelectionTest : public CharacterCarouselTest,
                              public testing::WithParamInterface<OutsideCase> {};

TEST_P(CarouselSelectionTest, AStoredSelectionOutsideTheRosterStartsAtTheNearestEnd) {
  Open(GetParam().stored);
  EXPECT_EQ(Carousel().currentCharacterIndex, GetParam().centred);
  EXPECT_EQ(Carousel().currentCharacterController.Get(), &Clone(GetParam().centred));
  EXPECT_FLOAT_EQ(Z(GetParam().centred), 0.0F);
  EXPECT_FLOAT_EQ(Scale(GetParam().centred), 1.25F);
}

INSTANTIATE_TEST_SUITE_P(Outside, CarouselSelectionTest,
                         testing::Values(OutsideCase{"OnePastTheEnd", kLast + 1, kLast},
                                         OutsideCase{"FarPastTheEnd", 500, kLast},
                                         OutsideCase{"Negative", -1, 0}),
                         [](const testing::TestParamInfo<OutsideCase>& testCase) {
                           return std::string(testCase.param.name);
                         });

TEST_F(CharacterCarouselTest, FivePixelsMoveNothingAndTheTravelAddsUpUntilItIsMore) {
  Open(2);
  Press(200.0F);
  MoveTo(205.0F);
  EXPECT_FLOAT_EQ(Z(2), 0.0F);
  EXPECT_FLOAT_EQ(Carousel().firstTouchPos.x, 200.0F);
  // 6 pixels over the two frames since the press: 6 / (2/60) / 10 = 18 units/s, a quarter of it
  // for one frame.
  MoveTo(206.0F);
  EXPECT_NEAR(Z(2), 18.0F * 0.25F / 60.0F, kCarouselTolerance);
  EXPECT_FLOAT_EQ(Carousel().firstTouchPos.x, 206.0F);
}

struct DirectionCase {
  const char* name;
  float pixels;
  float z;
};

class CarouselDirectionTest : public CharacterCarouselTest,
                              public testing::WithParamInterface<DirectionCase> {};

// 60 pixels in a frame: 60 * 60 / 10 = 360 units/s, times 0.25 for 1/60 s.
TEST_P(CarouselDirectionTest, TheRowFollowsTheFingerAlongZ) {
  Open(2);
  Press(270.0F);
  MoveTo(270.0F + GetParam().pixels);
  for (int i = 0; i <= kLast; ++i) {
    EXPECT_NEAR(Z(i), 20.0F * static_cast<float>(i - 2) + GetParam().z, kCarouselTolerance) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Directions, CarouselDirectionTest,
                         testing::Values(DirectionCase{"RightTowardsPlusZ", 60.0F, 1.5F},
                                         DirectionCase{"LeftTowardsMinusZ", -60.0F, -1.5F}),
                         [](const testing::TestParamInfo<DirectionCase>& testCase) {
                           return std::string(testCase.param.name);
                         });

struct ScaleCase {
  const char* name;
  float pixels;  // dragged right over 8 frames; 40 pixels move the row one unit
  float z;
  float scale;
};

class CarouselScaleTest : public CharacterCarouselTest,
                          public testing::WithParamInterface<ScaleCase> {};

TEST_P(CarouselScaleTest, TheCentredCharacterShrinksAsItLeavesTheCentre) {
  Open(2);
  Press(20.0F);
  DragBy(20.0F, GetParam().pixels, 8);
  EXPECT_NEAR(Z(2), GetParam().z, kCarouselTolerance);
  EXPECT_NEAR(Scale(2), GetParam().scale, kCarouselTolerance);
}

INSTANTIATE_TEST_SUITE_P(Distances, CarouselScaleTest,
                         testing::Values(ScaleCase{"Two", 80.0F, 2.0F, 1.2F},
                                         ScaleCase{"Five", 200.0F, 5.0F, 1.125F},
                                         ScaleCase{"HalfTheSpace", 400.0F, 10.0F, 1.0F},
                                         ScaleCase{"Twelve", 480.0F, 12.0F, 1.0F}),
                         [](const testing::TestParamInfo<ScaleCase>& testCase) {
                           return std::string(testCase.param.name);
                         });

TEST_F(CharacterCarouselTest, ReleasingTwelveUnitsOverTicksAndCentresTheNeighbourIn03Seconds) {
  Open(2);
  Press(20.0F);
  DragBy(20.0F, 480.0F, 8);
  ASSERT_NEAR(Z(1), -8.0F, kCarouselTolerance);
  EXPECT_NEAR(Scale(1), 1.05F, kCarouselTolerance);
  const int ticksBefore = Ticks();

  Release(500.0F);
  EXPECT_EQ(Ticks(), ticksBefore + 1);
  EXPECT_EQ(Carousel().currentCharacterController.Get(), &Clone(1));
  EXPECT_TRUE(Carousel().isSnaping);
  // Constant speed: half the way after half the time (the release frame made the first step).
  Frames(8);
  EXPECT_NEAR(Z(1), -4.0F, kCarouselTolerance);

  const int frames = 9 + FramesUntilSnapped();
  EXPECT_EQ(frames, 19);  // 18 steps of 1/60 s, and the frame that sees the snap is done
  EXPECT_NEAR(Z(1), 0.0F, kCarouselTolerance);
  EXPECT_NEAR(Z(2), 20.0F, kCarouselTolerance);
  EXPECT_NEAR(Scale(1), 1.25F, kCarouselTolerance);
  EXPECT_EQ(Ticks(), ticksBefore + 1);
  EXPECT_EQ(GetEngine().Store().GetInt(StoreKeys::PPK_SELECTED_CHARACTER), 2);
}

TEST_F(CharacterCarouselTest, ReleasingWithoutADragTicksAndSnapsNowhere) {
  Open(2);
  const int ticksBefore = Ticks();
  Press(200.0F);
  Release(200.0F);
  EXPECT_EQ(Ticks(), ticksBefore + 1);
  EXPECT_FALSE(Carousel().isSnaping);
  EXPECT_EQ(Carousel().currentCharacterController.Get(), &Clone(2));
  EXPECT_FLOAT_EQ(Z(2), 0.0F);
}

TEST_F(CharacterCarouselTest, APressOnAButtonNeitherDragsNorSnapsNorTicks) {
  Open(2);
  GameObject& canvas = testing_ui::MakeCanvas(GetEngine());
  int clicks = 0;
  const Button& button = testing_ui::MakeButton(GetEngine(), canvas, {0.0F, 0.0F}, clicks);
  Frame();
  const glm::vec2 centre = testing_ui::CentreOf(button);
  const int ticksBefore = Ticks();

  GetEngine().Input().QueuePress(centre);
  Frame();
  EXPECT_TRUE(Carousel().isClickedOnButton);
  GetEngine().Input().QueueMove(centre + glm::vec2(200.0F, 0.0F));
  Frame();
  GetEngine().Input().QueueRelease(centre + glm::vec2(200.0F, 0.0F));
  Frames(10);

  EXPECT_EQ(Ticks(), ticksBefore);
  EXPECT_FALSE(Carousel().isSnaping);
  EXPECT_FLOAT_EQ(Z(2), 0.0F);
}

TEST_F(CharacterCarouselTest, APressDuringASnapIsIgnored) {
  Open(2);
  Press(20.0F);
  DragBy(20.0F, 480.0F, 8);
  Release(500.0F);
  ASSERT_TRUE(Carousel().isSnaping);
  Press(100.0F);
  MoveTo(400.0F);
  EXPECT_FLOAT_EQ(Carousel().firstTouchPos.x, 500.0F);
  FramesUntilSnapped();
  EXPECT_NEAR(Z(1), 0.0F, kCarouselTolerance);
}

class CarouselScreenTest : public CharacterCarouselTest,
                           public testing::WithParamInterface<Screen> {};

// A thumb sweeping 40 % of the screen's width across the middle in a fifth of a second, on a
// small phone, a mid-sized one, a desktop window and a large phone.
TEST_P(CarouselScreenTest, ADragOfTwoFifthsOfTheWidthTurnsTheRowAtLeastOneCharacter) {
  const Screen screen = GetParam();
  Open(2, screen);
  const auto width = static_cast<float>(screen.width);
  y_ = static_cast<float>(screen.height) * 0.5F;
  Press(width * 0.7F);
  DragBy(width * 0.7F, -width * 0.4F, 12);
  Release(width * 0.3F);
  const int centred = Carousel().currentCharacterController->SequenceNumber();
  EXPECT_GE(centred, 3) << "a leftward drag brings on the characters to the right";
  FramesUntilSnapped();
  EXPECT_NEAR(Z(centred), 0.0F, kCarouselTolerance);
}

INSTANTIATE_TEST_SUITE_P(Screens, CarouselScreenTest, testing_support::PhoneAndWindowScreens(),
                         testing_support::ScreenSizeName);

// Far past either end nothing lies within the search; the nearest end comes back to the centre.
TEST_F(CharacterCarouselTest, DraggedFarPastTheEndTheNearestEndSnapsBack) {
  Open(2);
  Press(0.0F);
  MoveTo(48000.0F);  // 1200 units towards +z: every character is over 1000 units away
  ASSERT_GT(Z(0), 1000.0F);
  Release(48000.0F);
  EXPECT_EQ(Carousel().currentCharacterController.Get(), &Clone(0));
  FramesUntilSnapped();
  EXPECT_NEAR(Z(0), 0.0F, 1e-2F);
}

// Left and Right on the keyboard (arrows or A/D) and the gamepad's d-pad turn the row by one
// character with a release's tick and snap, and stop at the ends.
struct TurnCase {
  const char* name;
  void (*left)(Keyboard& keys);
  void (*right)(Keyboard& keys);
};

class CarouselKeysTest : public CharacterCarouselTest,
                         public testing::WithParamInterface<TurnCase> {
 protected:
  void Turn(void (*key)(Keyboard& keys)) {
    key(GetEngine().Keys());
    Frame();
    FramesUntilSnapped();
  }
  [[nodiscard]] int Current() const {
    return Carousel().currentCharacterController->SequenceNumber();
  }
};

TEST_P(CarouselKeysTest, TurnsTheRowOneCharacterAndStopsAtTheEnds) {
  Open(1);
  Turn(GetParam().right);
  EXPECT_EQ(Current(), 2);
  EXPECT_NEAR(Z(2), 0.0F, kCarouselTolerance) << "snapped into the centre";
  EXPECT_FLOAT_EQ(Scale(2), 1.25F);
  EXPECT_EQ(Ticks(), 1);
  Turn(GetParam().left);
  Turn(GetParam().left);
  EXPECT_EQ(Current(), 0);
  EXPECT_NEAR(Z(0), 0.0F, kCarouselTolerance);
  EXPECT_EQ(Ticks(), 3);
  Turn(GetParam().left);
  EXPECT_EQ(Current(), 0) << "nothing lies beyond the first";
  EXPECT_EQ(Ticks(), 3);
  const auto* view = ViewManager::Instance(GetEngine())->GetCharacterViewController();
  EXPECT_EQ(view->currentCharacterInforController.Get(), &Clone(0)) << "the view follows";
}

INSTANTIATE_TEST_SUITE_P(
    Devices, CarouselKeysTest,
    testing::Values(TurnCase{"Arrows", [](Keyboard& keys) { QueueDeskKey(keys, DeskKey::Left); },
                             [](Keyboard& keys) { QueueDeskKey(keys, DeskKey::Right); }},
                    TurnCase{"Letters", [](Keyboard& keys) { QueueDeskKey(keys, DeskKey::A); },
                             [](Keyboard& keys) { QueueDeskKey(keys, DeskKey::D); }},
                    TurnCase{"Dpad",
                             [](Keyboard& keys) { QueuePadButton(keys, PadButton::DpadLeft); },
                             [](Keyboard& keys) { QueuePadButton(keys, PadButton::DpadRight); }}),
    [](const testing::TestParamInfo<TurnCase>& testCase) { return testCase.param.name; });

}  // namespace
}  // namespace skyhop
