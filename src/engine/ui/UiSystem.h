#pragma once

namespace skyhop {

class Engine;

// The UI layer over the 3D scene: lays out canvases and hands pointer presses to controls.
class UiSystem {
 public:
  explicit UiSystem(Engine& engine);
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  // Runs before the per-frame steps: presses and releases reach buttons first.
  void DispatchPointer();

 private:
  Engine& engine_;
};

}  // namespace skyhop
