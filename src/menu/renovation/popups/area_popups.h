// The popups that follow a finished area: one announces the next, the other that there is none.
#pragma once

#include "app/ui/common/ui_popup_view.h"
#include "app/ui/navigation/navigation_layer_controller.h"
#include "menu/renovation/progress/locations_controller.h"

namespace tessary::menu {

struct NewAreaUnlockedPopupData {
  // A full copy, so the popup keeps its text and picture key even if the current location changes
  // while it is open.
  LocationConfig NextLocation;
};

class NewAreaUnlockedPopupView final : public UIPopupView {
 public:
  void Setup(const NewAreaUnlockedPopupData& data);
  // Follows _button without a check, so the layout must bind it.
  const Event<>& OnButtonPressed() const { return _button->Clicked; }
  void Describe(Fields& f) override;

 private:
  void SetPreviewImage(std::string_view key);

  Handle<UIButton> _button;
  Handle<Text> _unlockedLocationName;
  Handle<Image> _previewImage;
  Handle<Image> _previewMask;
};

// Keeps references to both progress controllers, which must therefore outlive it. It only reads
// from them: showing the popup does not move the player's position.
class NewAreaUnlockedPopupController final : public NavigationLayerController {
 public:
  NewAreaUnlockedPopupController(UIFlowController& flow, device::AudioCenterController& audio,
                                 DestinationsController& destinationsController,
                                 LocationsController& locationsController)
      : NavigationLayerController(flow, audio),
        _destinationsController(destinationsController),
        _locationsController(locationsController) {}

  // Announces the location that is current now; past a destination's end, its first.
  NewAreaUnlockedPopupController& Setup();
  std::string ViewResource() const override { return "NewAreaUnlockedPopup"; }

 private:
  // Wires the button to closing the popup and fills the view from _data.
  void ViewWillShow() override;

  const DestinationsController& _destinationsController;
  const LocationsController& _locationsController;
  // Written by Setup and read by ViewWillShow; empty until the first Setup.
  NewAreaUnlockedPopupData _data;
};

// Adds nothing but its view resource to the base controller, so it needs no Setup before it is
// shown.
class NoMoreLocationsPopupController final : public NavigationLayerController {
 public:
  NoMoreLocationsPopupController(UIFlowController& flow, device::AudioCenterController& audio)
      : NavigationLayerController(flow, audio) {}

  std::string ViewResource() const override { return "NoMoreLocationsPopup"; }
};

}  // namespace tessary::menu
