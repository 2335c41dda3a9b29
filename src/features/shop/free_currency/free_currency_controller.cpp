#include "features/shop/free_currency/free_currency_controller.h"

#include "app/meta/quests/quest_objective_tracker.h"

namespace tessary::shop {

void FreeCurrencyController::Setup(FreeCurrencyView* view) {
  if (!view) return;
  _model.SetupTransaction();
  view->Setup(_model);
  view->OnFreeCurrencyButtonClicked.Unsubscribe(*this);
  view->OnFreeCurrencyButtonClicked.Subscribe(*this, [this, view] { HandleTransaction(*view); });
}

void FreeCurrencyController::HandleTransaction(FreeCurrencyView& view) {
  if (!_model.IsAvailable()) return;
  const FreeCurrencyModel::FreeCurrencyItem item = _model.GetNextFreeCurrencyItem();
  if (!_model.HandleTransaction(item)) return;
  view.AnimationTransaction(item.Gift());
  _objectiveTracker.UpdateObjective(TessaryQuestObjectiveTypes::Type::claim_free_gems);
}

}  // namespace tessary::shop
