#include "engine/text/FontLibrary.h"

#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/ExecutableFolder.h"
#include "engine/core/Log.h"
#include "engine/text/Font.h"

// The build passes the paths it found; these are where Debian installs them.
#ifndef SKYHOP_FONT_REGULAR
#define SKYHOP_FONT_REGULAR "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf"
#endif
#ifndef SKYHOP_FONT_BOLD
#define SKYHOP_FONT_BOLD "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"
#endif
#ifndef SKYHOP_FONT_ICONS
#define SKYHOP_FONT_ICONS "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf"
#endif

namespace skyhop {

namespace {
struct FontSource {
  std::string_view systemPath;
  std::string_view package;
};

constexpr std::array<FontSource, 3> kSources = {{
    {SKYHOP_FONT_REGULAR, "fonts-comfortaa"},
    {SKYHOP_FONT_BOLD, "fonts-comfortaa"},
    {SKYHOP_FONT_ICONS, "fonts-font-awesome"},
}};

bool IsFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}
}  // namespace

FontLibrary::FontLibrary() : folders_(DefaultFolders()) {}

FontLibrary::~FontLibrary() = default;

std::vector<std::filesystem::path> FontLibrary::DefaultFolders() {
  const std::filesystem::path executableFolder = ExecutableFolder();
  if (executableFolder.empty()) {
    return {};
  }
  return {executableFolder / "fonts"};
}

void FontLibrary::SetSearchFolders(std::vector<std::filesystem::path> folders) {
  folders_ = std::move(folders);
  systemFallback_ = false;
  for (Slot& slot : slots_) {
    if (slot.font == nullptr) {
      slot.tried = false;
    }
  }
}

const Font* FontLibrary::Get(UiFont font) {
  const auto index = static_cast<std::size_t>(font);
  Slot& slot = slots_.at(index);
  if (slot.tried) {
    return slot.font.get();
  }
  slot.tried = true;
  const FontSource& source = kSources.at(index);
  const std::filesystem::path systemPath(source.systemPath);
  const std::filesystem::path fileName = systemPath.filename();

  std::vector<std::filesystem::path> candidates;
  for (const std::filesystem::path& folder : folders_) {
    candidates.push_back(folder / fileName);
  }
  if (systemFallback_) {
    candidates.push_back(systemPath);
  }
  std::string looked;
  for (const std::filesystem::path& candidate : candidates) {
    if (!IsFile(candidate)) {
      looked += (looked.empty() ? "" : ", ") + candidate.string();
      continue;
    }
    std::string why;
    slot.font = Font::Open(candidate, why);
    if (slot.font == nullptr) {
      LogError("cannot read the font " + candidate.string() + ": " + why +
               "; reinstall the Debian package " + std::string(source.package) +
               " (text in this font is not drawn)");
    }
    return slot.font.get();
  }
  LogError("font " + fileName.string() + " not found (looked in " +
           (looked.empty() ? std::string("no folder") : looked) + "); install the Debian package " +
           std::string(source.package) + " (text in this font is not drawn)");
  return nullptr;
}

}  // namespace skyhop
