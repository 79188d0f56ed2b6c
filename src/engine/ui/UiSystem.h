#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"

namespace skyhop {

class Button;
class Canvas;
class FontLibrary;
class GlyphAtlas;
class Keyboard;
class PassClock;
class Pointer;
class TextSystem;
class UiBatchBuilder;
class UiLayout;
class UiPainter;
struct UiDrawList;
struct Screen;
struct UiTapTarget;

// The UI layer over the 3D scene: lays out the canvases, hands pointer presses to buttons,
// keeps the selected control, and draws every canvas in one batch after the scene.
class UiSystem {
 public:
  // Lays out for `screen`, answers `pointer`, draws its text from `text`, times its drawing on
  // `passes` in a diagnostic run; all outlive it.
  UiSystem(const Screen& screen, const Pointer& pointer, TextSystem& text, PassClock& passes);
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  // Runs before the per-frame steps: a press on a button selects and presses it, a release
  // over the same button clicks it, a press on nothing clears the selection. The game still
  // sees every press and release through the engine's pointer.
  void DispatchPointer();
  // The screen on show names the button that Confirm presses (its main button, which also
  // carries the focus ring) and the one that Back presses; null for none. A key presses a named
  // button only where a tap on its centre would: shown, taking taps and not covered. A screen
  // names its buttons again when it shows and whenever its main button changes.
  void SetScreenButtons(Button* main, Button* back);
  // Runs after DispatchPointer: Confirm and Back press and click their named buttons.
  void DispatchKeys(const Keyboard& keys);
  // The button Confirm would press now: the main button while a key could press it, else null.
  // It wears the focus ring, except after a pointer press until the next key (a finger needs
  // no ring).
  [[nodiscard]] Button* FocusedButton();

  // Windowed backend, after the 3D scene and any video; the GL context is current.
  void Draw(int width, int height);
  // Draws the list BuildDrawList made last, as Draw does; with `veilFolded` without its veil
  // quads, the scene under them having been drawn with the veil mixed in.
  void DrawBuilt(int width, int height, bool veilFolded);
  // How many GPU programs the UI has built so far.
  [[nodiscard]] int ProgramsBuilt() const;
  // Builds the painter's programs ahead of the first frame for a screen of width × height,
  // reading nothing else of the UI (it may run on the thread the backend gives the context to).
  void WarmUpGraphics(int width, int height);

  // The control the last press selected, or null (none, or it left the scene since).
  [[nodiscard]] Button* SelectedControl() const;
  // Selects a control from code (null clears), as a press on it would.
  void SetSelectedControl(Button* control);
  // The button a tap at a screen point (pixels, origin bottom left) would reach now, or null.
  [[nodiscard]] Button* ButtonAt(glm::vec2 point);

  // Lays out every canvas for a screen of width x height pixels and builds the quads that
  // Draw sends to the GPU (headless too: tests and benchmarks read it).
  const UiDrawList& BuildDrawList(int width, int height);

  // The fonts and the glyph atlas of the engine's TextSystem, shared with world-space text.
  [[nodiscard]] FontLibrary& Fonts();
  [[nodiscard]] GlyphAtlas& Glyphs();

  // Frees the GPU objects while the GL context is still current (before the window closes).
  void ReleaseGraphics();

  // Canvases report themselves while active and enabled.
  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(Canvas& canvas);

 private:
  // Lays the canvases out for the engine's screen; `layout_` then answers hit tests.
  void LayOutForScreen(glm::vec2 screen);
  UiTapTarget TapAt(glm::vec2 point);
  // `named` when a key may press it in the layout built last, else null.
  [[nodiscard]] Button* Pressable(const Ref<Button>& named) const;
  // The focused button while keys are in use, else null.
  [[nodiscard]] Button* RingedButton() const;

  const Screen& screen_;
  const Pointer& pointer_;
  TextSystem& text_;
  std::unique_ptr<UiLayout> layout_;
  std::unique_ptr<UiBatchBuilder> builder_;
  std::unique_ptr<UiDrawList> drawList_;
  std::unique_ptr<UiPainter> painter_;
  std::vector<Ref<Canvas>> canvases_;  // in enabling order
  std::vector<Canvas*> ordered_;       // scratch: live canvases in drawing order
  Ref<Button> selected_;
  Ref<Button> pressed_;
  Ref<Button> mainButton_;
  Ref<Button> backButton_;
  bool pointerInUse_ = false;  // the pointer went down after the last key press
};

}  // namespace skyhop
