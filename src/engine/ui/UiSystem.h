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
  // Windowed backend, after the 3D scene and any video; the GL context is current.
  void Draw(int width, int height);

 private:
  Engine& engine_;
};

}  // namespace skyhop
