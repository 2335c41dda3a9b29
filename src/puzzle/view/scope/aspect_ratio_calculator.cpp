#include "puzzle/view/scope/aspect_ratio_calculator.h"

#include "platform/engine/draw/screen.h"
#include "puzzle/view/scope/puzzle_ads.h"

namespace tessary::puzzle {

float AspectRatioCalculator::WidthFactor(Vec2 screenSize, float bannerHeight) {
  constexpr float kTallEnough = 16.0f / 9;
  return 1 + kTallEnough - std::min((screenSize.y - bannerHeight) / screenSize.x, kTallEnough);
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
  _canvas->SetReferenceResolution(*_designed *
                                  Vec2{WidthFactor(Screen::CanvasArea().Size(), _bannerHeight), 1});
}

}  // namespace tessary::puzzle
