#include "autopilot/PressScript.h"

#include <array>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"

namespace skyhop {

namespace {
constexpr std::string_view kSwipeLeft = "SwipeLeft";
constexpr std::string_view kSwipeRight = "SwipeRight";
}  // namespace

std::optional<Keyboard::Key> PressScript::KeyNamed(std::string_view name) {
  using Key = Keyboard::Key;
  constexpr std::array<std::pair<std::string_view, Key>, 7> kKeys = {{{"Left", Key::Left},
                                                                      {"Right", Key::Right},
                                                                      {"Up", Key::Up},
                                                                      {"Down", Key::Down},
                                                                      {"Confirm", Key::Confirm},
                                                                      {"Back", Key::Back},
                                                                      {"Pause", Key::Pause}}};
  for (const auto& [keyName, key] : kKeys) {
    if (name == keyName) {
      return key;
    }
  }
  return std::nullopt;
}

void PressScript::LateUpdate() {
  const std::int64_t frame = GetEngine().Clock().FrameCount();
  if (next_ < presses.size() && frame >= presses[next_].frame && Step(presses[next_])) {
    ++next_;
  }
}

bool PressScript::Step(const ScriptedPress& press) {
  Engine& engine = GetEngine();
  if (const std::optional<Keyboard::Key> key = KeyNamed(press.what)) {
    engine.Keys().QueuePress(*key);
    return true;
  }
  if (press.what == kSwipeLeft || press.what == kSwipeRight) {
    return StepSwipe(press.what == kSwipeLeft ? -1.0F : 1.0F);
  }
  if (finger_.IsDown()) {
    // The finger rests where it pressed until the tap is over, whatever the button does.
    return !finger_.TapAt(engine.Input(), {});
  }
  const Button* button = SteadyButton::Find(engine, press.what);
  if (!steady_.Ready(button)) {
    return false;
  }
  return !finger_.Tap(engine.Input(), *button);
}

bool PressScript::StepSwipe(float direction) {
  Engine& engine = GetEngine();
  const auto width = static_cast<float>(engine.GetScreen().width);
  const glm::vec2 start{width * (0.5F - direction * kSwipeWidth * 0.5F),
                        static_cast<float>(engine.GetScreen().height) * 0.5F};
  if (swipeFrame_ > kSwipeFrames) {  // the first frame only pressed
    finger_.Lift(engine.Input());
    swipeFrame_ = 0;
    return true;
  }
  finger_.Drag(engine.Input(), start,
               {direction * width * kSwipeWidth / static_cast<float>(kSwipeFrames), 0.0F});
  ++swipeFrame_;
  return false;
}

void PressScript::OnDestroy() {
  if (next_ < presses.size()) {
    const ScriptedPress& waiting = presses[next_];
    LogError("--press " + waiting.what + "@" + std::to_string(waiting.frame) +
             " was never made: nothing of that name could be pressed before the end (check the "
             "button's name and the frame)");
  }
}

}  // namespace skyhop
