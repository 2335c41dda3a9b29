/*
 * Fills a row of placements with clones of an item template, one for each model on the input port,
 * and reveals them in turn. OnInputsChanged picks the row, binds each clone through its
 * DataProvider and starts the animations without waiting for them. The order on screen therefore
 * comes from a growing delay, and one cancellation token, cancelled on destroy, ends the waits.
 */
#include "features/social/feature_information/feature_information_widget.h"

#include "foundation/logging/cdebug.h"
#include "framework/quenby/models/data_provider.h"
#include "platform/core/async/waits.h"
#include "platform/engine/animation/tween.h"
#include "platform/engine/scene/transform.h"

namespace tessary::social {

void FeatureInformationWidget::FeatureInfoPlacements::Describe(Fields& f) {
  f("LayoutParent", LayoutParent)("PlacementParents", PlacementParents)("Arrows", Arrows);
}

void FeatureInformationWidget::Describe(Fields& f) {
  Widget::Describe(f);
  f("ContinueText", _continueText)("FeatureInfoItemTemplate", _featureInfoItemTemplate);
  f("FeatureInfoPlacements", _featureInfoPlacements);
}

void FeatureInformationWidget::SetupPorts(widgets::PortBuilder& ports) {
  // The feature information items to display.
  _input = ports.CreateInput<quenby::ModelList>("Feature Info List");
}

void FeatureInformationWidget::OnInputsChanged(bool /*isInitialChange*/) {
  const quenby::ModelList items = _input.Value();
  const int count = static_cast<int>(items.size());
  const FeatureInfoPlacements* placements = GetMatchingPlacements(count);
  const CancellationToken token = _destroyed.Token();
  // Three steps with two arrows appear at 0.2, 0.6 and 1.0 seconds, the arrows at 0.4 and 0.8, and
  // the continue text at 1.2.
  Seconds delay = InitialAnimDelay;
  std::size_t arrow = 0;
  for (int i = 0; i < count && placements && i < placements->PlacementsAmount(); ++i) {
    SceneObject& item = _featureInfoItemTemplate->Clone(&*placements->PlacementParents[i]);
    item.SetActive(true);
    if (auto* provider = item.GetComponent<quenby::DataProvider>()) {
      provider->SetModel(items[i]);
      AnimateWithDelay(item, delay, token).Forget();
      delay += AnimDelayIncrease;
    } else {
      CDebug::LogError("DataProvider not found on instantiated item.");
      item.Destroy();
    }
    if (arrow < placements->Arrows.size()) {
      AnimateWithDelay(placements->Arrows[arrow++], delay, token).Forget();
      delay += AnimDelayIncrease;
    }
  }
  AnimateWithDelay(_continueText, delay, token).Forget();
}

const FeatureInformationWidget::FeatureInfoPlacements*
FeatureInformationWidget::GetMatchingPlacements(int count) {
  const FeatureInfoPlacements* chosen = nullptr;
  // Visits every row without stopping at a match, so that the rows for other counts get hidden.
  for (const FeatureInfoPlacements& placements : _featureInfoPlacements) {
    const bool matches = placements.PlacementsAmount() == count;
    if (placements.LayoutParent) placements.LayoutParent->SetActive(matches);
    if (matches) chosen = &placements;
  }
  if (!chosen && !_featureInfoPlacements.empty()) chosen = &_featureInfoPlacements.back();
  return chosen;
}

Task<> FeatureInformationWidget::AnimateWithDelay(Handle<SceneObject> object, Seconds delay,
                                                  CancellationToken token) {
  if (!object) co_return;
  // Read before the scale is set to zero, since the tween needs it as its target.
  const Vec2 scale = object->GetTransform().LocalScale();
  object->GetTransform().SetLocalScale(0.0f);
  try {
    co_await Delay(delay, token);
  } catch (const OperationCanceled&) {
    co_return;
  }
  // The object may have been destroyed during the wait, so the handle is checked again before the
  // tween uses it.
  if (token.IsCancellationRequested() || !object) co_return;
  co_await Tween::Scale(object, scale, kPopInTime);
}

}  // namespace tessary::social
