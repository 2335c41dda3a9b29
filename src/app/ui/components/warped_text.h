// Bends a line of text along a curve, which runs from 0 at its left end to 1 at its right.
#pragma once

#include "platform/engine/animation/animation_curve.h"
#include "platform/engine/text/text.h"

namespace tessary {

class WarpedText final : public Component {
 public:
  void Describe(Fields& f) override;
  void OnFieldsChanged() override { Warp(); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnRectChanged() override { Warp(); }
  void Warp();

  Handle<Text> _text;  // The one on this object, unless given.
  AnimationCurve _vertexCurve;
  float _yCurveScaling = 50;
};

}  // namespace tessary
