// Widgets that show a value on the text or image of their own object.
#pragma once

#include <memory>
#include <optional>

#include "app/shell/game/categories_data.h"
#include "app/ui/widgets/widget.h"
#include "platform/engine/assets/asset.h"
#include "platform/engine/draw/graphic.h"
#include "platform/engine/draw/sprite.h"

namespace tessary::widgets {

// On a "Color" input, leaves the colour as it is.
inline constexpr Color kNoColor{-1, -1, -1, 1};

// A widget with a "Color" input.
class TintableWidget : public Widget {
 protected:
  void SetupColorPort(PortBuilder& ports) { _color = ports.CreateInput("Color", kNoColor); }
  void ApplyColor(Graphic& graphic) const;

 private:
  Input<Color> _color;
};

// An absent value leaves the text as it is.
class Text final : public TintableWidget {
  void SetupPorts(PortBuilder& ports) override;
  void OnInputsChanged(bool isInitialChange) override;

  Input<> _text;
};

// The same without a colour.
class LegacyText final : public Widget {
  void SetupPorts(PortBuilder& ports) override { _text = ports.CreateInput("Text"); }
  void OnInputsChanged(bool isInitialChange) override;

  Input<> _text;
};

class Image final : public TintableWidget {
  void SetupPorts(PortBuilder& ports) override;
  void OnInputsChanged(bool isInitialChange) override;

  Input<Sprite> _image;
};

// Shows the picture that a key names.
class ResourceImage final : public TintableWidget {
  void SetupPorts(PortBuilder& ports) override;
  void OnInputsChanged(bool isInitialChange) override;

  Input<std::string> _key;
};

// Hands a tint to the object's ColorTintApply. The default one is never applied.
class ColorTintImage final : public Widget {
 public:
  void Describe(Fields& f) override;

 private:
  void SetupPorts(PortBuilder& ports) override {
    _tint = ports.CreateInput("ColorTint", _defaultColor);
  }
  void OnInputsChanged(bool isInitialChange) override;

  ColorTint _defaultColor;
  Input<ColorTint> _tint;
};

// How one surface of a figure looks.
class Material final : public Asset {
 public:
  void Describe(Fields& f) override { f("Sprite", Picture)("Color", Tint); }

  Sprite Picture;
  Color Tint;
};

// Gives a material to one of the images at and below its object, counted in drawing order.
class MeshMaterial final : public Widget {
 public:
  void Describe(Fields& f) override;

 private:
  void SetupPorts(PortBuilder& ports) override;
  void OnInputsChanged(bool isInitialChange) override;

  int _materialIndex = 0;
  Input<std::shared_ptr<Material>> _material;
};

}  // namespace tessary::widgets
