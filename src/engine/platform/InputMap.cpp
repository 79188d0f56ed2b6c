#include "engine/platform/InputMap.h"

#include "engine/core/Keyboard.h"

namespace skyhop {

void QueueDeskKey(Keyboard& keys, DeskKey key) {
  using Key = Keyboard::Key;
  switch (key) {
    case DeskKey::Enter:
    case DeskKey::Space:
      keys.QueuePress(Key::Confirm);
      break;
    case DeskKey::Escape:
      keys.QueuePress(Key::Back);
      keys.QueuePress(Key::Pause);
      break;
    case DeskKey::Left:
    case DeskKey::A:
      keys.QueuePress(Key::Left);
      break;
    case DeskKey::Right:
    case DeskKey::D:
      keys.QueuePress(Key::Right);
      break;
    case DeskKey::Up:
    case DeskKey::W:
      keys.QueuePress(Key::Up);
      break;
    case DeskKey::Down:
    case DeskKey::S:
      keys.QueuePress(Key::Down);
      break;
  }
}

void QueuePadButton(Keyboard& keys, PadButton button) {
  using Key = Keyboard::Key;
  switch (button) {
    case PadButton::A:
      keys.QueuePress(Key::Confirm);
      break;
    case PadButton::B:
      keys.QueuePress(Key::Back);
      break;
    case PadButton::Start:
      keys.QueuePress(Key::Pause);
      break;
    case PadButton::DpadLeft:
      keys.QueuePress(Key::Left);
      break;
    case PadButton::DpadRight:
      keys.QueuePress(Key::Right);
      break;
    case PadButton::DpadUp:
      keys.QueuePress(Key::Up);
      break;
    case PadButton::DpadDown:
      keys.QueuePress(Key::Down);
      break;
  }
}

}  // namespace skyhop
