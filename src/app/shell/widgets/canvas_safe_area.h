// Keeps a screen's content clear of notches, system bars and the advert banner.
#pragma once

#include "platform/core/container/container.h"
#include "platform/core/events/event.h"
#include "platform/engine/scene/component.h"

namespace tessary {

class Canvas;

// What a layout needs to know of the adverts.
class IBannerRules {
 public:
  virtual ~IBannerRules() = default;
  virtual bool CanShowCoreBanner() const = 0;
  // In screen pixels from the foot of the screen, as the advert network draws it; 0 while no
  // banner shows. BannerChanged follows every change.
  virtual float ShownBannerHeight() const = 0;

  Event<> BannerChanged;
};

// Every screen that can lie over a banner keeps its content in one of these, which stands above the
// banner while one shows and leaves no strip while none does.
class CanvasSafeArea final : public Component, public IInjectable {
 public:
  // In screen pixels, from the bottom of the screen: the safe area's edge and the banner over it.
  float GetBannerHeight() const;
  static float GetScreenToCanvasRatio(const Canvas& canvas);
  float GetCanvasAdjustedBannerHeight(const Canvas& canvas) const {
    return GetBannerHeight() * GetScreenToCanvasRatio(canvas);
  }

  // Room for the banner is left only by one that has been injected.
  void Inject(Container& container) override;
  bool ShowBanner() const { return _bannerRules && _bannerRules->ShownBannerHeight() > 0; }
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
