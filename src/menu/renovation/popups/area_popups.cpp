/*
 * Announces the next area. The controller's Setup picks the location and copies it into its data,
 * and ViewWillShow later hands that copy to the view, so Setup has to run before the popup is
 * shown.
 */
#include "menu/renovation/popups/area_popups.h"

#include "menu/renovation/progress/progress_texts.h"

namespace tessary::menu {
namespace {

constexpr Seconds kPreviewFadeTime = 0.4s;

}  // namespace

void NewAreaUnlockedPopupView::Setup(const NewAreaUnlockedPopupData& data) {
  _unlockedLocationName->SetText(ContentName(data.NextLocation.Name));
  SetPreviewImage(data.NextLocation.PreviewImagePath);
}

void NewAreaUnlockedPopupView::SetPreviewImage(std::string_view key) {
  const Sprite picture = Sprite::Find(key);
  _previewImage->SetSprite(picture);
  for (const Handle<Image>& image : {_previewMask, _previewImage}) {
    // Both start invisible and fade in together. A key without a sprite leaves them at alpha 0, so
    // no blank frame shows.
    image->SetAlpha(0);
    if (picture) Tween::Fade(image, 1, kPreviewFadeTime);
  }
}

void NewAreaUnlockedPopupView::Describe(Fields& f) {
  UIPopupView::Describe(f);
  f("Button", _button)("UnlockedLocationName", _unlockedLocationName);
  f("PreviewImage", _previewImage)("PreviewMask", _previewMask);
}

NewAreaUnlockedPopupController& NewAreaUnlockedPopupController::Setup() {
  // Cleared first, so that with neither a current location nor a destination with locations the
  // popup does not repeat an earlier one.
  _data = {};
  const DestinationConfig* destination = _destinationsController.GetCurrentDestination();
  if (const LocationConfig* current = _locationsController.CurrentLocation()) {
    _data.NextLocation = *current;
  } else if (destination && !destination->Locations.empty()) {
    _data.NextLocation = destination->Locations.front();
  }
  return *this;
}

void NewAreaUnlockedPopupController::ViewWillShow() {
  auto& view = View<NewAreaUnlockedPopupView>();
  view.OnButtonPressed().Subscribe(*this, [this] { CloseView(); });
  view.Setup(_data);
}

}  // namespace tessary::menu
