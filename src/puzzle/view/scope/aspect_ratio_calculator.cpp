/*
 * Widens a canvas's reference resolution to suit the height that the banner leaves, and fits it
 * again after a resize or a late injection.
 */
#include "puzzle/view/scope/aspect_ratio_calculator.h"

#include "platform/engine/draw/screen.h"
#include "puzzle/view/scope/puzzle_ads.h"

namespace tessary::puzzle {

float AspectRatioCalculator::WidthFactor(Vec2 screenSize, float bannerHeight, Vec2 designed) {
  const float tallEnough = designed.y / designed.x;
  // Designed at 1000 by 2000, the ratio is 2. A 1000 by 1600 screen less a banner of 100 gives
  // 1.5, so the factor is 1 + 2 - 1.5 = 1.5. A taller screen is capped at 2 and gives 1.
  return 1 + tallEnough - std::min((screenSize.y - bannerHeight) / screenSize.x, tallEnough);
}

void AspectRatioCalculator::Inject(Container& container) {
  if (const auto* ads = container.TryResolve<IPuzzleAds>()) _bannerHeight = ads->CoreBannerHeight();
  // The scope injects its scene's objects once they have started.
  if (_designed) Fit();
}

void AspectRatioCalculator::Start() {
  if (!_canvas) _canvas = RequireComponent<Canvas>();
  _designed = _canvas->ReferenceResolution();
  Screen::Resized().Subscribe(*this, &AspectRatioCalculator::Fit);
  Fit();
}

void AspectRatioCalculator::Fit() {
  // Starts from the stored design size, not the canvas's current one, so repeated fits do not add
  // up.
  const float factor = WidthFactor(Screen::CanvasArea().Size(), _bannerHeight, *_designed);
  _canvas->SetReferenceResolution(*_designed * Vec2{factor, 1});
}

}  // namespace tessary::puzzle
