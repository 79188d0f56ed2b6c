#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Screen.h"

namespace skyhop::testing_support {

// The sizes the layouts are held to: a small and a large phone, the usual window, landscape.
inline testing::internal::ParamGenerator<Screen> PhoneAndWindowScreens() {
  return testing::ValuesIn(std::vector<Screen>{Screen{360, 640}, Screen{540, 960},
                                               Screen{1280, 720}, Screen{1440, 2560}});
}

// Names a case by its size, "360x640".
inline std::string ScreenSizeName(const testing::TestParamInfo<Screen>& param) {
  return std::to_string(param.param.width) + "x" + std::to_string(param.param.height);
}

}  // namespace skyhop::testing_support
