#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "views/BaseViewController.h"

namespace skyhop {

class Image;
class Label;

// The loading screen shown between two scenes: a bar and its per cent.
class LoadingViewController final : public Cloneable<LoadingViewController, BaseViewController> {
 public:
  Ref<Label> loadingPercentText;
  Ref<Image> loadingSliderImage;

  // Shows a progress from 0 to 1.
  void SetLoadingAmount(float amount);
  // The label's text for `amount`: the per cent to the nearest hundredth, in short form.
  [[nodiscard]] static std::string PercentText(float amount);

  void OnShow() override;
  void OnClose() override;
};

}  // namespace skyhop
