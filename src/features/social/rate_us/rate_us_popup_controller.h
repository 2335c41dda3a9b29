// Shows the rate-us popup and answers it: a rating is recorded, may go on to the store's review,
// and ends the popup for good; a close postpones it.
#pragma once

#include "app/ui/navigation/navigation_layer_controller.h"
#include "features/social/rate_us/rate_us_popup_config.h"
#include "features/social/rate_us/rate_us_popup_view.h"
#include "features/social/rate_us/store_rating_controller.h"

namespace tessary {
class ApplicationUserStateModel;
class MetaPopupSchedulerSystem;
}  // namespace tessary

namespace tessary::social {

class RateUsPopupController final : public NavigationLayerController {
 public:
  // The services are kept as references, so they must outlive this controller.
  RateUsPopupController(UIFlowController& flow, device::AudioCenterController& audio,
                        StoreRatingController& storeRatingController,
                        const RateUsPopupConfig& rateUsPopupConfig,
                        ApplicationUserStateModel& applicationUserStateModel,
                        MetaPopupSchedulerSystem& metaPopupSchedulerSystem)
      : NavigationLayerController(flow, audio),
        _storeRatingController(storeRatingController),
        _rateUsPopupConfig(rateUsPopupConfig),
        _applicationUserStateModel(applicationUserStateModel),
        _metaPopupSchedulerSystem(metaPopupSchedulerSystem) {}

  std::string ViewResource() const override { return _viewResource; }
  // Holds an int once a star was pressed. After a close without a rating it is still empty, so
  // check has_value() before casting.
  std::any ViewResult() const override { return _viewResult; }
  template <class T>
  T ViewResult() const {
    // The type must match exactly: ViewResult<int>() works after a rating, while another type, or
    // an empty result, throws std::bad_any_cast.
    return std::any_cast<T>(_viewResult);
  }

 private:
  void ViewWillShow() override;
  void ViewShown() override;
  void ViewWillHide() override;
  void StarPressed(int rating);
  void ClosePressed();
  // Sends the rating as text, so 4 becomes "4"; a close goes through the same event with "quit" as
  // its value.
  void TrackStarRating(int rating) { SendTrackingEvent(std::to_string(rating)); }
  void SendTrackingEvent(const std::string& value);

  std::string _viewResource = "RateUsPopup";
  // Written by StarPressed alone, and not reset when the view shows again.
  std::any _viewResult;
  StoreRatingController& _storeRatingController;
  // Taken in ViewWillShow, and used again in ViewWillHide to unsubscribe.
  Handle<RateUsPopupView> _rateUsPopupView;
  const RateUsPopupConfig& _rateUsPopupConfig;
  ApplicationUserStateModel& _applicationUserStateModel;
  MetaPopupSchedulerSystem& _metaPopupSchedulerSystem;
};

}  // namespace tessary::social
