// Binds the free gift to the view of each shop that shows it, and counts a claim for the quests.
#pragma once

#include "features/shop/free_currency/free_currency_view.h"

namespace tessary {
class TessaryQuestObjectiveTrackerSystem;
}

namespace tessary::shop {

class FreeCurrencyController final : public Owner {
 public:
  FreeCurrencyController(FreeCurrencyModel& model,
                         TessaryQuestObjectiveTrackerSystem& objectiveTracker)
      : _model(model), _objectiveTracker(objectiveTracker) {}

  // Does nothing without a view; throws if the setting names no gift.
  void Setup(FreeCurrencyView* view);

 private:
  void HandleTransaction(FreeCurrencyView& view);

  FreeCurrencyModel& _model;
  TessaryQuestObjectiveTrackerSystem& _objectiveTracker;
};

}  // namespace tessary::shop
