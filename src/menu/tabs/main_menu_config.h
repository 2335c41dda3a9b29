// Which tabs the menu has, and in which order.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/animation/ease.h"
#include "platform/engine/assets/asset.h"
#include "platform/engine/draw/sprite.h"

namespace tessary::menu {

struct MenuButtonConfig {
  std::string Name;  // In lower case, the term of the button's label.
  Sprite Icon;
  std::string View;  // The name of the tab's scene object.

  void Describe(Fields& f) { f("Name", Name)("Icon", Icon)("View", View); }
};

class MainMenuConfig final : public Asset {
 public:
  void Describe(Fields& f) override;
  // Brings the default tab into range.
  void Validate() override;

  std::vector<MenuButtonConfig> MenuButtons;
  int DefaultTabIndex = 0;
  Ease AnimationEase = Ease::OutCubic;
};

}  // namespace tessary::menu
