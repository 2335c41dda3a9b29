// The look of the puzzle, which follows the location shown on the renovation map.
#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/assets/asset.h"
#include "platform/engine/draw/sprite.h"

namespace tessary {

class Palette : public Asset {
 public:
  void Describe(Fields& f) override {
    f("Color_1", Color_1)("Color_2", Color_2)("Color_3", Color_3)("Color_4", Color_4);
    f("Gradient_1", Gradient_1)("Gradient_2", Gradient_2);
  }

  Color Color_1;  // The board's frame and the lines between its cells.
  Color Color_2;  // Clue cells: pale, since clues are written on it in ink.
  Color Color_3;  // Arrows and word breaks.
  Color Color_4;  // A hinted letter.
  Color Gradient_1;
  Color Gradient_2;
};

// One shared instance, which the map changes at run time.
class CoreMetaConfig : public Asset {
 public:
  static constexpr std::string_view kKey = "CoreMetaConfig";

  void Describe(Fields& f) override { f("Sprite_0", Sprite_0)("Palette", Palette); }

  // The location's background picture.
  Sprite Sprite_0;
  std::shared_ptr<tessary::Palette> Palette;
};

}  // namespace tessary
