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
  // The quests count a claim once it is paid, not one that is taken back.
  const bool granted = _model.HandleTransaction(item, [this] {
    _objectiveTracker.UpdateObjective(TessaryQuestObjectiveTypes::Type::claim_free_gems);
  });
  if (granted) view.AnimationTransaction(item.Gift());
}

}  // namespace tessary::shop
