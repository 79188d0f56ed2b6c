#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "common/Utilities.h"

namespace skyhop {
namespace {

struct MetersCase {
  float distance;
  std::string expected;
};

void PrintTo(const MetersCase& c, std::ostream* os) {
  *os << c.distance;
}

class FloatToMetersTest : public testing::TestWithParam<MetersCase> {};

TEST_P(FloatToMetersTest, WritesMetresOrKilometres) {
  EXPECT_EQ(Utilities::FloatToMeters(GetParam().distance), GetParam().expected)
      << GetParam().distance;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FloatToMetersTest,
    testing::Values(MetersCase{999.4F, "999 M"},
                    // Rounding happens after the metre test, so this stays in metres.
                    MetersCase{999.6F, "1000 M"}, MetersCase{0.5F, "0 M"}, MetersCase{1.5F, "2 M"},
                    MetersCase{-0.4F, "0 M"}, MetersCase{1000.0F, "1.00 KM"},
                    MetersCase{2500.0F, "2.50 KM"}, MetersCase{123456.0F, "123.46 KM"},
                    // Halves of the decimal as written round up.
                    MetersCase{1005.0F, "1.01 KM"}, MetersCase{1125.0F, "1.13 KM"},
                    MetersCase{1.0e9F, "1000000.00 KM"},
                    MetersCase{std::numeric_limits<float>::quiet_NaN(), "NaN KM"},
                    MetersCase{std::numeric_limits<float>::infinity(), "Infinity KM"}));

struct ClockCase {
  double seconds;
  std::string time;
  std::string minutes;
};

void PrintTo(const ClockCase& c, std::ostream* os) {
  *os << c.seconds;
}

class ClockFormatTest : public testing::TestWithParam<ClockCase> {};

TEST_P(ClockFormatTest, WritesUnpaddedParts) {
  EXPECT_EQ(Utilities::SecondsToTimeFormat(GetParam().seconds), GetParam().time)
      << GetParam().seconds;
  EXPECT_EQ(Utilities::SecondsToMinutesFormat(GetParam().seconds), GetParam().minutes)
      << GetParam().seconds;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClockFormatTest,
    testing::Values(ClockCase{3725.0, "1:2:5", "2:5"}, ClockCase{125.0, "0:2:5", "2:5"},
                    // Seconds round on their own, past the minute.
                    ClockCase{59.6, "0:0:60", "0:60"}, ClockCase{62.5, "0:1:2", "1:2"},
                    ClockCase{0.0, "0:0:0", "0:0"}, ClockCase{-0.2, "0:0:0", "0:0"},
                    ClockCase{7200.0, "2:0:0", "0:0"}));

TEST(ColorToHexTest, WritesRedGreenBlueInUpperCase) {
  EXPECT_EQ(Utilities::ColorToHex(Color32{255, 128, 0, 7}), "FF8000");
  EXPECT_EQ(Utilities::ColorToHex(Color32{10, 176, 1, 255}), "0AB001");
}

struct HexCase {
  std::string hex;
  Color expected;
};

void PrintTo(const HexCase& c, std::ostream* os) {
  *os << '"' << c.hex << '"';
}

class HexToColorTest : public testing::TestWithParam<HexCase> {};

TEST_P(HexToColorTest, ReadsOpaqueChannels) {
  EXPECT_EQ(Utilities::HexToColor(GetParam().hex), GetParam().expected) << GetParam().hex;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HexToColorTest,
    testing::Values(HexCase{"ff8000", {1.0F, 128.0F / 255.0F, 0.0F, 1.0F}},
                    HexCase{"FF8000", {1.0F, 128.0F / 255.0F, 0.0F, 1.0F}},
                    // Anything after the sixth character is not looked at.
                    HexCase{"ff800012#zz", {1.0F, 128.0F / 255.0F, 0.0F, 1.0F}},
                    HexCase{" fA0 1", {15.0F / 255.0F, 160.0F / 255.0F, 1.0F / 255.0F, 1.0F}},
                    HexCase{"f\t0a\n1", {15.0F / 255.0F, 10.0F / 255.0F, 1.0F / 255.0F, 1.0F}}));

class BadHexTest : public testing::TestWithParam<std::string> {};

TEST_P(BadHexTest, IsRejected) {
  EXPECT_THROW(Utilities::HexToColor(GetParam()), std::invalid_argument) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Cases, BadHexTest,
                         testing::Values("", "ff800", "#ff8000", "gg8000", "ff  00", "0x8000",
                                         "+f8000", "ff-100"));

}  // namespace
}  // namespace skyhop
