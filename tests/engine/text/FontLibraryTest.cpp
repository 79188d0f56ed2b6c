#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestScene.h"

namespace skyhop {
namespace {

using namespace testing_ui;

// A fresh empty folder under the system's temporary folder, removed afterwards.
class FontTempFolder {
 public:
  FontTempFolder() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::temp_directory_path() /
            ("skyhop-fonts-" + std::string(test->name()) + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path_);
  }
  FontTempFolder(const FontTempFolder&) = delete;
  FontTempFolder& operator=(const FontTempFolder&) = delete;
  ~FontTempFolder() { std::filesystem::remove_all(path_); }
  [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

TEST(FontLibraryTest, FindsEveryFontNextToTheExecutable) {
  FontLibrary library;
  const std::vector<std::filesystem::path> folders = FontLibrary::DefaultFolders();
  ASSERT_EQ(folders.size(), 1U);
  for (const UiFont which : {UiFont::Regular, UiFont::Bold, UiFont::Icons}) {
    const Font* font = library.Get(which);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->File().parent_path(), folders.front());
  }
}

struct MissingCase {
  UiFont font;
  std::string package;
};

class MissingFontTest : public testing::TestWithParam<MissingCase> {};

TEST_P(MissingFontTest, IsOneErrorLineNamingThePackageToInstall) {
  FontTempFolder empty;
  FontLibrary library;
  library.SetSearchFolders({empty.Path()});
  const LogSink log;
  EXPECT_EQ(library.Get(GetParam().font), nullptr);
  EXPECT_EQ(library.Get(GetParam().font), nullptr);
  ASSERT_EQ(log.Lines().size(), 1U) << log.Text();
  EXPECT_EQ(log.CountContaining("install the Debian package " + GetParam().package), 1U)
      << log.Text();
  EXPECT_EQ(log.CountContaining(empty.Path().string()), 1U) << "says where it looked";
}

INSTANTIATE_TEST_SUITE_P(Fonts, MissingFontTest,
                         testing::Values(MissingCase{UiFont::Regular, "fonts-comfortaa"},
                                         MissingCase{UiFont::Bold, "fonts-comfortaa"},
                                         MissingCase{UiFont::Icons, "fonts-font-awesome"}));

TEST(FontLibraryTest, AnUnreadableFontFileIsOneErrorLine) {
  FontTempFolder folder;
  std::ofstream(folder.Path() / "Comfortaa-Regular.ttf") << "not a font";
  FontLibrary library;
  library.SetSearchFolders({folder.Path()});
  const LogSink log;
  EXPECT_EQ(library.Get(UiFont::Regular), nullptr);
  ASSERT_EQ(log.Lines().size(), 1U) << log.Text();
  EXPECT_EQ(log.CountContaining("cannot read the font"), 1U) << log.Text();
}

TEST(FontLibraryTest, WithTheFontMissingALabelDrawsNothingAndTheFrameGoesOn) {
  FontTempFolder empty;
  Engine engine{EngineConfig{}};
  engine.Ui().Fonts().SetSearchFolders({empty.Path()});
  GameObject& canvas = MakeCanvas(engine);
  auto& label = MakePanel(engine, canvas, {0, 0}, {600, 100}).Owner().AddComponent<Label>();
  label.SetText("Level: 7");

  const LogSink log;
  engine.RunFrame();
  const UiDrawList& first = engine.Ui().BuildDrawList(540, 960);
  EXPECT_TRUE(first.vertices.empty());
  EXPECT_EQ(label.PreferredSize(), glm::vec2(0.0F));
  engine.Ui().BuildDrawList(540, 960);
  EXPECT_EQ(log.Lines().size(), 1U) << log.Text();
}

}  // namespace
}  // namespace skyhop
