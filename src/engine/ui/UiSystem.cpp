#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Keyboard.h"
#include "engine/core/Pointer.h"
#include "engine/core/Screen.h"
#include "engine/text/TextSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBatchBuilder.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiPainter.h"

namespace skyhop {

UiSystem::UiSystem(const Screen& screen, const Pointer& pointer, TextSystem& text,
                   PassClock& passes)
    : screen_(screen),
      pointer_(pointer),
      text_(text),
      layout_(std::make_unique<UiLayout>()),
      builder_(std::make_unique<UiBatchBuilder>(text.Fonts(), text.Glyphs())),
      drawList_(std::make_unique<UiDrawList>()),
      painter_(std::make_unique<UiPainter>(passes)) {}

UiSystem::~UiSystem() = default;

FontLibrary& UiSystem::Fonts() {
  return text_.Fonts();
}

GlyphAtlas& UiSystem::Glyphs() {
  return text_.Glyphs();
}

void UiSystem::AddCanvas(Canvas& canvas) {
  std::erase_if(canvases_, [&](const Ref<Canvas>& ref) { return !ref || ref.Get() == &canvas; });
  canvases_.emplace_back(canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
  std::erase_if(canvases_, [&](const Ref<Canvas>& ref) { return !ref || ref.Get() == &canvas; });
}

void UiSystem::LayOutForScreen(glm::vec2 screen) {
  ordered_.clear();
  for (const Ref<Canvas>& canvas : canvases_) {
    if (canvas) {
      ordered_.push_back(canvas.Get());
    }
  }
  std::stable_sort(ordered_.begin(), ordered_.end(), [](const Canvas* a, const Canvas* b) {
    return a->SortOrder() < b->SortOrder();
  });
  layout_->Build(ordered_, screen);
}

UiTapTarget UiSystem::TapAt(glm::vec2 point) {
  LayOutForScreen({static_cast<float>(screen_.width), static_cast<float>(screen_.height)});
  return layout_->HitTest(point);
}

Button* UiSystem::ButtonAt(glm::vec2 point) {
  return TapAt(point).button;
}

void UiSystem::DispatchPointer() {
  const Pointer& pointer = pointer_;
  if (!pointer.WentDown() && !pointer.WentUp() && !pressed_) {
    return;
  }
  const UiTapTarget target = TapAt(pointer.Position());
  Button* under = target.button;
  if (pointer.WentDown()) {
    if (pressed_) {
      pressed_->SetPressed(false);
    }
    Button* taken =
        under != nullptr && (under->IsInteractableInScene() || under->AnswersRefusedTaps())
            ? under
            : nullptr;
    selected_ = taken;
    pressed_ = taken;
    if (taken != nullptr && taken->IsInteractableInScene()) {
      taken->SetPressed(true);
    }
  }
  if (!pressed_) {
    return;
  }
  if (pointer.IsHeld()) {
    // Shows pressed only while over it; one refusing taps shows its own answer instead.
    pressed_->SetPressed(under == pressed_.Get() && pressed_->IsInteractableInScene());
    return;
  }
  // Released (in this frame, or the release was lost while the button left the scene).
  Ref<Button> released = pressed_;
  pressed_ = nullptr;
  released->SetPressed(false);
  if (pointer.WentUp() && under == released.Get()) {
    released->Click();
  }
}

void UiSystem::SetScreenButtons(Button* main, Button* back) {
  mainButton_ = main;
  backButton_ = back;
}

Button* UiSystem::Pressable(const Ref<Button>& named) const {
  Button* live = named.Get();
  return live != nullptr && live->IsActiveAndEnabled() && live->IsInteractableInScene() &&
                 layout_->Reaches(*live)
             ? live
             : nullptr;
}

Button* UiSystem::RingedButton() const {
  return pointerInUse_ ? nullptr : Pressable(mainButton_);
}

Button* UiSystem::FocusedButton() {
  LayOutForScreen({static_cast<float>(screen_.width), static_cast<float>(screen_.height)});
  return Pressable(mainButton_);
}

void UiSystem::DispatchKeys(const Keyboard& keys) {
  bool anyKey = false;
  for (std::size_t key = 0; key < static_cast<std::size_t>(Keyboard::Key::Count); ++key) {
    anyKey = anyKey || keys.WentDown(static_cast<Keyboard::Key>(key));
  }
  if (anyKey) {
    pointerInUse_ = false;
  } else if (pointer_.WentDown()) {
    pointerInUse_ = true;
  }
  const bool confirm = keys.WentDown(Keyboard::Key::Confirm);
  const bool back = keys.WentDown(Keyboard::Key::Back);
  if (!confirm && !back) {
    return;
  }
  LayOutForScreen({static_cast<float>(screen_.width), static_cast<float>(screen_.height)});
  // Both are chosen before either runs: a handler may name other buttons.
  const Ref<Button> mainPress = confirm ? Pressable(mainButton_) : nullptr;
  const Ref<Button> backPress = back ? Pressable(backButton_) : nullptr;
  for (const Ref<Button>& press : {mainPress, backPress}) {
    if (Button* button = press.Get()) {
      selected_ = button;
      button->FlashPress();
      button->Click();
    }
  }
}

Button* UiSystem::SelectedControl() const {
  Button* selected = selected_.Get();
  return selected != nullptr && selected->IsActiveAndEnabled() ? selected : nullptr;
}

void UiSystem::SetSelectedControl(Button* control) {
  selected_ = control;
}

const UiDrawList& UiSystem::BuildDrawList(int width, int height) {
  LayOutForScreen({static_cast<float>(width), static_cast<float>(height)});
  builder_->Build(*layout_, *drawList_, RingedButton());
  return *drawList_;
}

void UiSystem::Draw(int width, int height) {
  const UiDrawList& list = BuildDrawList(width, height);
  painter_->Paint(list, text_.Glyphs(), width, height);
}

void UiSystem::DrawBuilt(int width, int height, bool veilFolded) {
  painter_->Paint(*drawList_, text_.Glyphs(), width, height, veilFolded);
}

int UiSystem::ProgramsBuilt() const {
  return painter_->ProgramsBuilt();
}

void UiSystem::WarmUpGraphics(int width, int height) {
  painter_->WarmUpGraphics(width, height);
}

void UiSystem::ReleaseGraphics() {
  painter_->ReleaseGraphics();
}

}  // namespace skyhop
