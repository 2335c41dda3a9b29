/*
 * Plays the ready-made layer transitions as tweens. Apart from the slide, which is left to
 * CanvasSlide, they fade the layer's group or background, and two of them also move or scale its
 * first child. Tweens still running on those targets are killed first, so a layer can be hidden
 * while it is coming in. The returned task lasts as long as the tweens, and ScreenLayer waits for
 * it before its closing actions.
 */
#include "framework/quenby/navigation/transitions/layer_transitions.h"

#include <array>

#include "framework/quenby/navigation/screen_layer.h"
#include "platform/engine/draw/canvas_group.h"
#include "platform/engine/draw/image.h"

namespace tessary::quenby {
namespace {

// The dimming in ends at this alpha and the dimming out starts from it, so the two meet without a
// jump.
constexpr float kToastDimming = 0.98f;

Tween FadeGroup(const ScreenLayer& layer, float from, float to, Seconds duration) {
  auto& group = layer.RequireComponent<CanvasGroup>();
  Tween::KillAll(group);
  group.SetAlpha(from);
  return Tween::Fade(group, to, duration);
}

Tween Dim(Image& background, float from, float to, Seconds duration) {
  Tween::KillAll(background);
  // Replaces the image's own colour with black, whatever was set on it.
  background.SetColor(Color::Black().WithAlpha(from));
  return Tween::Fade(background, to, duration);
}

RectTransform& StillContent(const ScreenLayer& layer) {
  // The layer needs at least one child.
  SceneObject& content = layer.Object().Child(0);
  Tween::KillAll(content);
  return content.GetTransform();
}

// Both tweens start together, and the task ends with the longer one. With the default times of the
// fade and scale, the fade takes 0.6s and the scaling 0.2s + 0.5s, so it ends after 0.7s.
Task<> Together(ScreenLayer& layer, const Tween& fade, const Tween& motion) {
  return Sequence(layer).Append(fade).Join(motion).Finished();
}

}  // namespace

Task<> FadeAndScaleLayerTransition::TransitionIn(ScreenLayer& layer) const {
  RectTransform& content = StillContent(layer);
  // Set at once, because the tween starts only after its delay and the content would be seen at
  // its old size until then.
  content.SetLocalScale(_startScale);
  return Together(
      layer, FadeGroup(layer, 0, 1, _fadeInTime),
      Tween::Scale(content, 1.0f, _scaleInTime).With(_scaleInEase).After(_scaleInDelay));
}

Task<> FadeAndScaleLayerTransition::TransitionOut(ScreenLayer& layer) const {
  RectTransform& content = StillContent(layer);
  // A scaling in that was cut short leaves the content smaller or larger than full size.
  content.SetLocalScale(1);
  return Together(layer, FadeGroup(layer, 1, 0, _fadeOutTime),
                  Tween::Scale(content, _endScale, _fadeOutTime).With(_scaleOutEase));
}

void FadeAndScaleLayerTransition::Describe(Fields& f) {
  f("FadeInTime", _fadeInTime)("FadeOutTime", _fadeOutTime);
  f("StartScale", _startScale)("EndScale", _endScale);
  f("ScaleInTime", _scaleInTime)("ScaleInDelay", _scaleInDelay);
  f("ScaleInEase", _scaleInEase)("ScaleOutEase", _scaleOutEase);
}

Task<> FadeLayerTransition::TransitionIn(ScreenLayer& layer) const {
  return FadeGroup(layer, 0, 1, _fadeInTime).Finished();
}

Task<> FadeLayerTransition::TransitionOut(ScreenLayer& layer) const {
  return FadeGroup(layer, 1, 0, _fadeOutTime).Finished();
}

void FadeLayerTransition::Describe(Fields& f) {
  f("FadeInTime", _fadeInTime)("FadeOutTime", _fadeOutTime);
}

Task<> ModalToastLayerTransition::TransitionIn(ScreenLayer& layer) const {
  auto* background = layer.GetComponent<Image>();
  // An empty task lets the layer go on at once to its next actions.
  if (!background) return {};
  RectTransform& content = StillContent(layer);
  // Only the height is set; the content keeps its horizontal place.
  content.SetAnchoredPosition({content.AnchoredPosition().x, _backgroundStartY});
  const Tween rise = Tween::AnchoredMove(content, Axis::Y, _backgroundEndY, _moveInTime);
  return Together(layer, Dim(*background, 0, kToastDimming, _fadeInTime),
                  rise.With(_moveInEase).After(_moveInDelay));
}

Task<> ModalToastLayerTransition::TransitionOut(ScreenLayer& layer) const {
  auto* background = layer.GetComponent<Image>();
  if (!background) return {};
  // Starts from the present height, so a layer closed while rising sinks from where it is. With
  // the default times the background is clear after 0.3s and the content arrives after 0.7s.
  const Tween sink =
      Tween::AnchoredMove(StillContent(layer), Axis::Y, _backgroundStartY, _moveOutTime);
  return Together(layer, Dim(*background, kToastDimming, 0, _fadeOutTime),
                  sink.With(_moveOutEase).After(_moveOutDelay));
}

void ModalToastLayerTransition::Describe(Fields& f) {
  f("FadeInTime", _fadeInTime)("FadeOutTime", _fadeOutTime);
  f("BackgroundStartY", _backgroundStartY)("BackgroundEndY", _backgroundEndY);
  f("MoveInTime", _moveInTime)("MoveInDelay", _moveInDelay)("MoveInEase", _moveInEase);
  f("MoveOutTime", _moveOutTime)("MoveOutDelay", _moveOutDelay)("MoveOutEase", _moveOutEase);
}

Vec2 SlideLayerTransition::Side() const {
  // The order has to match Direction: Top is 2 and gives (0, 1). A value outside the four makes
  // at() throw.
  static constexpr std::array<Vec2, 4> kSides{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
  return kSides.at(static_cast<std::size_t>(_direction));
}

Task<> SlideLayerTransition::TransitionIn(ScreenLayer& layer) const {
  return _slide.In(layer.Object(), Side());
}

Task<> SlideLayerTransition::TransitionOut(ScreenLayer& layer) const {
  return _slide.Out(layer.Object(), Side());
}

void SlideLayerTransition::Describe(Fields& f) {
  _slide.Describe(f);
  f("Direction", _direction);
}

}  // namespace tessary::quenby
