// The base of tests that need scene objects and assets, but no screen and no input.
#pragma once

#include <fmt/format.h>

#include <string>

#include "platform/core/support/loop_test.h"
#include "platform/engine/assets/asset_catalog.h"

namespace tessary {

class WorldTest : public LoopTest {
 protected:
  // Instantiates a template that is written in the test itself.
  SceneObject& Build(std::string xml, SceneObject* parent = nullptr) {
    const std::string key = fmt::format("Inline{}", ++_inlineFiles);
    assets.AddText(key, std::move(xml));
    return assets.Instantiate(key, parent);
  }

  World world;
  AssetCatalog& assets = AssetCatalog::Current();

 private:
  int _inlineFiles = 0;
};

}  // namespace tessary
