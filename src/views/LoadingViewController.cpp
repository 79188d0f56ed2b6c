/*
 * Shows a load amount from 0 to 1 as a bar fill and a percent label, and empties the bar whenever
 * the view opens or closes.
 */
#include "views/LoadingViewController.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace skyhop {

std::string LoadingViewController::PercentText(float amount) {
  // For 0.333 this is about 33.3; rounding removes the float noise and %g drops trailing zeros,
  // giving 33.3%, while 0.5 gives 50%.
  const float percent = amount * 100.0F;
  // Hundredths, halves to the even neighbour (the default rounding mode).
  const double rounded = std::nearbyint(static_cast<double>(percent) * 100.0) / 100.0;
  char text[32];
  (void)std::snprintf(text, sizeof text, "%g%%", rounded);
  return text;
}

void LoadingViewController::SetLoadingAmount(float amount) {
  if (Image* bar = loadingSliderImage.Get()) {
    bar->SetFillAmount(amount);
  }
  if (Label* label = loadingPercentText.Get()) {
    label->SetText(PercentText(amount));
  }
}

void LoadingViewController::OnShow() {
  if (Image* bar = loadingSliderImage.Get()) {
    bar->SetFillAmount(0.0F);
  }
}

void LoadingViewController::OnClose() {
  if (Image* bar = loadingSliderImage.Get()) {
    bar->SetFillAmount(0.0F);
  }
  Owner().SetActive(false);
}

}  // namespace skyhop
