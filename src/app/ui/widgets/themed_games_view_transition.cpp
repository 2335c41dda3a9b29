#include "app/ui/widgets/themed_games_view_transition.h"

#include <optional>

#include "framework/quenby/navigation/screen_layer.h"
#include "platform/engine/animation/tween.h"
#include "platform/engine/draw/canvas_group.h"

namespace tessary {
namespace {

struct Groups {
  CanvasGroup& Layer;
  CanvasGroup& Child;
};

// With whatever was moving them stopped.
std::optional<Groups> TakeGroups(const SceneObject& layer) {
  auto* own = layer.GetComponent<CanvasGroup>();
  auto* child = layer.ChildCount() > 0 ? layer.Child(0).GetComponent<CanvasGroup>() : nullptr;
  if (!own || !child) return std::nullopt;
  Tween::KillAll(own);
  Tween::KillAll(child->Object());
  return Groups{*own, *child};
}

}  // namespace

Task<> ThemedGamesViewTransition::TransitionIn(quenby::ScreenLayer& layer) const {
  const auto groups = TakeGroups(layer.Object());
  if (!groups) return Task<>::Resolved();
  groups->Layer.SetAlpha(0);
  groups->Child.SetAlpha(0);
  groups->Child.GetTransform().SetLocalScale(_startScale);
  return Sequence(groups->Layer)
      .Append(Tween::Fade(groups->Layer, 1, _fadeInTime))
      .Append(Tween::Fade(groups->Child, 1, _fadeInTime).After(_fadeInFirstChildDelay))
      .Join(Tween::Scale(groups->Child, 1.0f, _scaleInTime).After(_scaleInDelay).With(_scaleInEase))
      .Finished();
}

Task<> ThemedGamesViewTransition::TransitionOut(quenby::ScreenLayer& layer) const {
  const auto groups = TakeGroups(layer.Object());
  if (!groups) return Task<>::Resolved();
  groups->Layer.SetAlpha(1);
  groups->Child.GetTransform().SetLocalScale(1);
  return Sequence(groups->Layer)
      .Append(Tween::Scale(groups->Child, _startScale, _scaleOutFirstChildTime).With(_scaleOutEase))
      .Join(Tween::Fade(groups->Child, 0, _fadeOutFirstChildTime))
      .Join(Tween::Fade(groups->Layer, 0, _fadeOutTime).After(_fadeOutDelay))
      .Finished();
}

void ThemedGamesViewTransition::Describe(Fields& f) {
  f("FadeInTime", _fadeInTime)("FadeOutTime", _fadeOutTime)("FadeOutDelay", _fadeOutDelay);
  f("StartScale", _startScale)("ScaleInTime", _scaleInTime)("ScaleInDelay", _scaleInDelay);
  f("ScaleOutFirstChildTime", _scaleOutFirstChildTime);
  f("FadeInFirstChildDelay", _fadeInFirstChildDelay)("FadeOutFirstChildTime",
                                                     _fadeOutFirstChildTime);
  f("ScaleInEase", _scaleInEase)("ScaleOutEase", _scaleOutEase);
}

}  // namespace tessary
