#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/gfx/ShaderProgram.h"
#include "engine/ui/OffscreenGl.h"

namespace skyhop {
namespace {

using testing_ui::OffscreenGl;

constexpr const char* kVertex =
    "layout(location = 0) in vec2 position;\n"
    "out vec2 along;\n"
    "void main() { along = position; gl_Position = vec4(position, 0.0, 1.0); }\n";
constexpr const char* kFragment =
    "in vec2 along;\n"
    "out vec4 color;\n"
    "void main() { color = vec4(along, 0.0, 1.0); }\n";

struct BrokenProgram {
  const char* what;
  const char* vertex;
  const char* fragment;
  const char* line;  // what the one error line says
};

// Only the link's status is asked for; a program that fails still gets one line naming the
// stage that did not compile, or the link.
class ShaderProgramFailureTest : public testing::TestWithParam<BrokenProgram> {};

TEST_P(ShaderProgramFailureTest, SaysInOneLineWhichStageFailed) {
  std::string why;
  const std::unique_ptr<OffscreenGl> gl = OffscreenGl::Open(8, 8, why);
  if (gl == nullptr) {
    GTEST_SKIP() << "no GL to compile with: " << why;
  }
  const BrokenProgram& broken = GetParam();
  const LogSink log;
  EXPECT_EQ(ShaderProgram::Create("test", broken.vertex, broken.fragment), nullptr);
  ASSERT_EQ(log.Lines().size(), 1U) << log.Text();
  EXPECT_NE(log.Lines()[0].find(broken.line), std::string::npos) << log.Text();
}

INSTANTIATE_TEST_SUITE_P(
    Stages, ShaderProgramFailureTest,
    testing::Values(BrokenProgram{"Vertex", "void main() { gl_Position = undeclared; }\n",
                                  kFragment,
                                  "the test vertex shader does not compile on this driver: "},
                    BrokenProgram{"Fragment", kVertex,
                                  "out vec4 color;\nvoid main() { color = 1; }\n",
                                  "the test fragment shader does not compile on this driver: "},
                    BrokenProgram{"Link", kVertex,
                                  "in vec3 along;\nout vec4 color;\n"
                                  "void main() { color = vec4(along, 1.0); }\n",
                                  "the test shaders do not link on this driver: "}),
    [](const testing::TestParamInfo<BrokenProgram>& param) {
      return std::string(param.param.what);
    });

TEST(ShaderProgramTest, BuildsAProgramThatCompilesAndLinks) {
  std::string why;
  const std::unique_ptr<OffscreenGl> gl = OffscreenGl::Open(8, 8, why);
  if (gl == nullptr) {
    GTEST_SKIP() << "no GL to compile with: " << why;
  }
  const LogSink log;
  EXPECT_NE(ShaderProgram::Create("test", kVertex, kFragment), nullptr);
  EXPECT_TRUE(log.Lines().empty()) << log.Text();
}

}  // namespace
}  // namespace skyhop
