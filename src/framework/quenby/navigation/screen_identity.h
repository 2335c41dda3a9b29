// How screens are named: by an asset, for navigation, and by a text, for analytics.
#pragma once

#include <string>

#include "platform/engine/assets/asset.h"
#include "platform/engine/scene/component.h"

namespace tessary::quenby {

// A screen is addressed by the asset itself, which lives as long as the catalogue.
class ScreenIdentity : public Asset {};

// Of the one screen that holds all the others of its scene.
class RootScreenIdentity final : public ScreenIdentity {};

// On a screen or a layer: the location that analytics report while it is on top.
class TrackableLocation final : public Component {
 public:
  const std::string& LocationName() const { return _locationName; }

  void Describe(Fields& f) override { f("LocationName", _locationName); }

 private:
  std::string _locationName;
};

}  // namespace tessary::quenby
