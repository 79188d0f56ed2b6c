#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <vector>

namespace skyhop {

class Font;

// The fonts the UI draws with.
enum class UiFont {
  Regular,  // the rounded text font
  Bold,     // the same, heavier, for titles and buttons
  Icons,    // pictograms addressed by code point
};

// Finds and opens the UI's fonts on first use: next to the executable (in fonts/), then where
// the Debian packages put them. A missing font is one error line naming the package to
// install; text in that font then draws nothing.
class FontLibrary {
 public:
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The font, opened on first use; null when it cannot be found or read.
  [[nodiscard]] const Font* Get(UiFont font);
  // Looks only in these folders from now on (tests, tools); fonts already opened stay.
  void SetSearchFolders(std::vector<std::filesystem::path> folders);
  // The folders searched before the system's font folders: fonts/ next to the executable.
  [[nodiscard]] static std::vector<std::filesystem::path> DefaultFolders();

 private:
  struct Slot {
    std::unique_ptr<Font> font;
    bool tried = false;
  };
  std::array<Slot, 3> slots_;
  std::vector<std::filesystem::path> folders_;
  bool systemFallback_ = true;
};

}  // namespace skyhop
