#include <gtest/gtest.h>

#include "engine/text/Utf8.h"

namespace skyhop {
namespace {

struct Utf8Case {
  std::string bytes;
  std::u32string codePoints;
};

class Utf8Test : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Test, DecodesCharactersAndReplacesBrokenBytes) {
  EXPECT_EQ(DecodeUtf8(GetParam().bytes), GetParam().codePoints);
}

INSTANTIATE_TEST_SUITE_P(
    Strings, Utf8Test,
    testing::Values(Utf8Case{"Level: 7", U"Level: 7"}, Utf8Case{"\xC3\xA9", U"\u00E9"},
                    Utf8Case{"\xE2\x82\xAC", U"\u20AC"},
                    Utf8Case{"\xF0\x9F\x98\x80", U"\U0001F600"},
                    Utf8Case{"a\x80"
                             "b",
                             U"a\uFFFD"
                             "b"},                                    // stray continuation
                    Utf8Case{"\xE2\x82", U"\uFFFD\uFFFD"},            // cut short
                    Utf8Case{"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong slash
                    Utf8Case{"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // surrogate half
                    Utf8Case{"", U""}));

}  // namespace
}  // namespace skyhop
