// Recolours the grey picture of the image on its object.
#pragma once

#include <optional>

#include "app/shell/game/categories_data.h"
#include "platform/engine/draw/image.h"

namespace tessary {

class ColorTintApply final : public Component {
 public:
  void SetColor(const ColorTint& newColorTint);

  void Describe(Fields& f) override { f("ColorTint", _colorTint); }

 private:
  void OnEnable() override { UpdateMaterial(); }
  // The image may be given another picture at any time.
  void LateUpdate() override { UpdateMaterial(); }
  void UpdateMaterial();

  std::optional<ColorTint> _colorTint;
  std::optional<ColorTint> _applied;
  Sprite _original;
  Sprite _tinted;
};

}  // namespace tessary
