// The collection leaderboard's info popup: how the event works.
#pragma once

#include "features/live_events/competitions/competition_popup_controller.h"

namespace tessary {

class LeaderboardCollectionInfoPopupController final : public CompetitionPopupController {
 public:
  using CompetitionPopupController::CompetitionPopupController;

  std::string ViewResource() const override { return "LeaderboardInfoPopup"; }
  std::any ViewResult() const override { return true; }
};

}  // namespace tessary
