// The collection event's info popup: how the event works.
#pragma once

#include "features/live_events/competitions/competition_popup_controller.h"

namespace tessary {

class MiniEventInfoPopupController final : public CompetitionPopupController {
 public:
  static constexpr std::string_view kDefaultViewResource = "MiniEventInfoPopup_RiruduZido";

  using CompetitionPopupController::CompetitionPopupController;

  std::string ViewResource() const override;
  std::any ViewResult() const override { return true; }
};

}  // namespace tessary
