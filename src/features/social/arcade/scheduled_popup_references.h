// Which screen a timed popup opens, and on which layer: set in an asset beside the feature's
// service. The layer is named, not loaded, since its screen reads the same service.
#pragma once

#include <memory>

#include "framework/quenby/navigation/screen_identity.h"
#include "framework/quenby/navigation/screen_layer.h"
#include "framework/quenby/popups/popup_scheduler_system.h"
#include "platform/engine/assets/asset.h"
#include "platform/engine/assets/asset_catalog.h"

namespace tessary::social {

class ScheduledPopupReferences final : public Asset {
 public:
  // Loads the layer's template.
  Handle<quenby::ScreenLayer> ScreenLayer() const;
  const std::shared_ptr<quenby::ScreenIdentity>& ScreenIdentity() const { return _screenIdentity; }

  void Describe(Fields& f) override {
    f("ScreenLayer", _screenLayer)("ScreenIdentity", _screenIdentity);
  }

 private:
  TemplateRef _screenLayer;
  std::shared_ptr<quenby::ScreenIdentity> _screenIdentity;
};

inline Handle<quenby::ScreenLayer> ScheduledPopupReferences::ScreenLayer() const {
  if (!_screenLayer) return {};
  return AssetCatalog::Current().LoadTemplate(_screenLayer.Key).GetComponent<quenby::ScreenLayer>();
}

}  // namespace tessary::social
