/*
 * Gives each character its own shift and turn so that the line follows the curve. The warps are
 * worked out again whenever text, fields or rectangle change, and are cleared on disabling.
 */
#include "app/ui/components/warped_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tessary {
namespace {

constexpr float kSlopeStep = 0.0001f;

}  // namespace

void WarpedText::Describe(Fields& f) {
  f("Target", _text)("VertexCurve", _vertexCurve)("YCurveScaling", _yCurveScaling);
}

void WarpedText::OnEnable() {
  if (!_text) _text = GetComponent<Text>();
  if (!_text) return;
  Warp();
  _text->TextChanged.Subscribe(*this, &WarpedText::Warp);
}

void WarpedText::OnDisable() {
  if (!_text) return;
  _text->TextChanged.Unsubscribe(*this);
  _text->SetCharacterWarps({});
}

void WarpedText::Warp() {
  // Field and rectangle changes can also arrive while this is disabled.
  if (!_text || !IsActiveAndEnabled()) return;
  const std::vector<TextCharacter> characters = _text->Characters();
  float left = std::numeric_limits<float>::max();
  float right = -left;
  for (const TextCharacter& character : characters) {
    if (!character.IsVisible) continue;
    left = std::min(left, character.Bounds.Min.x);
    right = std::max(right, character.Bounds.Max.x);
  }
  // Without a visible character the limits are still crossed; this also keeps the width from being
  // zero in the divisions below.
  if (right <= left) return;

  const auto height = [this](float along) { return _vertexCurve.Evaluate(along) * _yCurveScaling; };
  std::vector<Affine> warps;
  for (const TextCharacter& character : characters) {
    const Vec2 foot{character.Bounds.Center().x, character.Bounds.Min.y};
    // In a line from 0 to 200, a foot at 50 is at 0.25; a curve value of 0.5 there, scaled by 50,
    // lifts it by 25.
    const float along = (foot.x - left) / (right - left);
    const float rise = height(along + kSlopeStep) - height(along);
    const float degrees = glm::degrees(std::atan2(rise, (right - left) * kSlopeStep));
    // Read from the right: the foot moves to the origin, turns there, and goes to its lifted
    // place.
    warps.push_back(Affine::From(foot + Vec2{0, height(along)}, degrees, Vec2{1}) *
                    Affine{.Origin = -foot});
  }
  _text->SetCharacterWarps(std::move(warps));
}

}  // namespace tessary
