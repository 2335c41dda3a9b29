// Keeps a screen's content clear of notches, system bars and the advert banner.
#pragma once

#include "platform/core/container/container.h"
#include "platform/engine/scene/component.h"

namespace tessary {

class Canvas;

// What a layout needs to know of the adverts.
class IBannerRules {
 public:
  virtual ~IBannerRules() = default;
  virtual bool CanShowCoreBanner() const = 0;
};

class CanvasSafeArea final : public Component, public IInjectable {
 public:
  // In screen pixels, from the bottom of the screen.
  static float GetBannerHeight();
  static float GetScreenToCanvasRatio(const Canvas& canvas);
  static float GetCanvasAdjustedBannerHeight(const Canvas& canvas) {
    return GetBannerHeight() * GetScreenToCanvasRatio(canvas);
  }

  // Room for the banner is left only by one that has been injected.
  void Inject(Container& container) override;
  bool ShowBanner() const { return _bannerRules && _bannerRules->CanShowCoreBanner(); }
  void ApplyVerticalSafeArea();

  // The insets as last applied, in canvas units.
  float BottomUnits() const { return _bottomUnits; }
  float TopUnits() const { return _topUnits; }
  void Describe(Fields& f) override;

 private:
  void Start() override;

  // The object itself, unless another is named.
  Handle<SceneObject> _safeAreaRect;
  float _topAmount = 1;
  float _bottomAmount = 0;
  float _minBottomSpace = 0;
  IBannerRules* _bannerRules = nullptr;
  float _bottomUnits = 0;
  float _topUnits = 0;
};

}  // namespace tessary
