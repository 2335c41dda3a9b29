/*
 * Connects the popup's view to the user state, tracking, the store review and the popup scheduler.
 * The view's events are subscribed before it shows and dropped before it hides; between the two, a
 * star press or a close press records its outcome and then closes the view.
 */
#include "features/social/rate_us/rate_us_popup_controller.h"

#include "app/shell/user_state/application_user_state.h"
#include "app/ui/scheduler/meta_popup_scheduler_system.h"
#include "tracking/events/tracking_api.h"

namespace tessary::social {

void RateUsPopupController::ViewWillShow() {
  _rateUsPopupView = View<RateUsPopupView>();
  _rateUsPopupView->OnStarPressed.Subscribe(*this, &RateUsPopupController::StarPressed);
  _rateUsPopupView->OnClosePressed.Subscribe(*this, &RateUsPopupController::ClosePressed);
}

void RateUsPopupController::ViewShown() {
  NavigationLayerController::ViewShown();
  _applicationUserStateModel.RateUsPopupOpened();
}

void RateUsPopupController::ViewWillHide() {
  // The handle is empty if no view was taken, and then there is nothing to unsubscribe.
  if (!_rateUsPopupView) return;
  _rateUsPopupView->OnStarPressed.Unsubscribe(*this);
  _rateUsPopupView->OnClosePressed.Unsubscribe(*this);
}

void RateUsPopupController::StarPressed(int rating) {
  TrackStarRating(rating);
  _applicationUserStateModel.RateUsCompleted();
  // Set before CloseView, so the rating is already in place when the popup closes.
  _viewResult = rating;
  // The limit itself counts: with a minimum of 4, a rating of 4 asks for the review and 3 does
  // not. The request is not awaited, so the popup closes without waiting for the store.
  if (rating >= _rateUsPopupConfig.Settings().MinimumStarsToShowNativeRating) {
    _storeRatingController.RequestReview().Forget();
  }
  _metaPopupSchedulerSystem.CallToAction();
  CloseView();
}

void RateUsPopupController::ClosePressed() {
  SendTrackingEvent("quit");
  _metaPopupSchedulerSystem.DismissPopup();
  CloseView();
}

void RateUsPopupController::SendTrackingEvent(const std::string& value) {
  tracking::TrackingApi::Trackgui_interaction({.GuiAdjustId = "rate_us_popup",
                                               .GuiElement = "star_rating",
                                               .GuiScreen = "rate_us_popup",
                                               .GuiValue = value});
}

}  // namespace tessary::social
