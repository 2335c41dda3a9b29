/*
 * Ask stores the data and waits while the popup is up; an accepted send fills the shared model,
 * sets _wasSent and closes the view, and Ask then returns that model.
 */
#include "app/ui/feedback/feedback_popup_controller.h"

#include <utility>

namespace tessary {

Task<std::shared_ptr<FeedbackModel>> FeedbackPopupController::Ask(FeedbackPopupViewData data) {
  _popupData = std::move(data);
  _wasSent = false;
  co_await AddToFlow();
  co_return _wasSent ? _popupData.Model : nullptr;
}

void FeedbackPopupController::ViewWillShow() {
  auto& view = View<FeedbackPopupView>();
  view.Setup(_popupData);
  view.OnReportButtonClicked.Subscribe(*this, &FeedbackPopupController::OnSendButtonClicked);
}

void FeedbackPopupController::OnSendButtonClicked(const Question& question) {
  const ResponseData response = question.GetQuestionResponse();
  // A further click after sending is ignored, and so is an empty answer to a required question,
  // which leaves the popup open.
  if (_wasSent || (response.Data.empty() && question.Config().RequiredField)) return;
  if (response.Data.empty()) {
    _popupData.Model->OnSkip();
  } else {
    _popupData.Model->SetResponseData(response);
  }
  _wasSent = true;
  CloseView();
}

}  // namespace tessary
