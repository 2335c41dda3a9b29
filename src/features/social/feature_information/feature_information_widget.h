// Lays out the steps of an explanation in the row made for their number, joined by arrows, and
// pops them in one after the other, then the tap-to-continue text.
#pragma once

#include <vector>

#include "app/ui/widgets/widget.h"
#include "framework/quenby/models/model.h"
#include "platform/core/async/cancellation.h"

namespace tessary::social {

class FeatureInformationWidget final : public widgets::Widget {
 public:
  static constexpr Seconds InitialAnimDelay = 0.2s;
  static constexpr Seconds AnimDelayIncrease = 0.2s;
  static constexpr Seconds kPopInTime = 0.25s;

  struct FeatureInfoPlacements {
    Handle<SceneObject> LayoutParent;
    std::vector<Handle<SceneObject>> PlacementParents;
    std::vector<Handle<SceneObject>> Arrows;

    int PlacementsAmount() const { return static_cast<int>(PlacementParents.size()); }
    void Describe(Fields& f);
  };

  void Describe(Fields& f) override;
  void Validate() override {}

 private:
  void SetupPorts(widgets::PortBuilder& ports) override;
  void OnInputsChanged(bool isInitialChange) override;
  void OnDestroy() override {
    _destroyed.Cancel();
    Widget::OnDestroy();
  }
  // Shows the layouts made for `count` steps and hides the others; null when there are none.
  const FeatureInfoPlacements* GetMatchingPlacements(int count);
  Task<> AnimateWithDelay(Handle<SceneObject> object, Seconds delay, CancellationToken token);

  Handle<SceneObject> _continueText;
  Handle<SceneObject> _featureInfoItemTemplate;
  std::vector<FeatureInfoPlacements> _featureInfoPlacements;
  widgets::Input<quenby::ModelList> _input;
  CancellationSource _destroyed;
};

}  // namespace tessary::social
