// Asks the player one question about a board.
#pragma once

#include "app/ui/feedback/feedback_popup_view.h"
#include "app/ui/navigation/navigation_layer_controller.h"

namespace tessary {

class FeedbackPopupController final : public NavigationLayerController {
 public:
  using NavigationLayerController::NavigationLayerController;

  // Gives the data's model, with the answer in it, or null if the popup closed without sending.
  Task<std::shared_ptr<FeedbackModel>> Ask(FeedbackPopupViewData data);
  std::string ViewResource() const override { return "FeedbackPopupView"; }

 private:
  void ViewWillShow() override;
  void OnSendButtonClicked(const Question& question);

  FeedbackPopupViewData _popupData;
  bool _wasSent = false;
};

}  // namespace tessary
