/*
 * Takes the boosters activated for this game and spends them in a single run. The constructor
 * keeps those that have settings and pre-applies them; TryApplyBoosters then locks the rack,
 * introduces each one and lets BoosterEffects apply it. An activation is removed from the
 * progression once its effect is in place, or when the booster is given back.
 */
#include "puzzle/view/boosters/booster_controller.h"

#include "app/shell/transactions/currency_transactions.h"
#include "platform/core/async/waits.h"
#include "puzzle/view/addons/board_addons_onboarding_controller.h"

namespace tessary::puzzle {

BoosterController::BoosterController(const BoosterDefinitionSource& source, BoosterView& view,
                                     BoosterEffects& effects,
                                     CoreMetaProgressionUserStateModel& progression,
                                     DeckController& deck, PuzzleFeedback& feedback,
                                     ITransactionController& transactions,
                                     Lazy<BoardAddonsOnboardingController> introduction)
    : _view(view),
      _effects(effects),
      _progression(progression),
      _deck(deck),
      _feedback(feedback),
      _transactions(transactions),
      _introduction(introduction),
      _activeBoosters(source.GetBoosterDefinitions(progression.ActivatedBoosters())) {
  // One that cannot be applied stays activated for a later game.
  std::erase_if(_activeBoosters,
                [&](const auto* booster) { return !effects.CanApply(booster->Id); });
  for (const BoosterDefinition* booster : _activeBoosters) effects.PreApply(booster->Id);
}

Task<> BoosterController::TryApplyBoosters() {
  if (_activeBoosters.empty()) co_return;
  // Held until the coroutine ends, so the rack stays locked through the wait for the onboarding
  // and through all the boosters.
  const RackLock lock = _deck.Lock();
  while (_introduction->IsOnboardingActive()) co_await NextFrame();
  // Whichever call gets here first takes the whole list; a second one finds it empty and applies
  // nothing.
  for (const BoosterDefinition* booster : std::exchange(_activeBoosters, {})) {
    // Asked only now, since it depends on which cells are still hidden when the booster's turn
    // comes.
    if (!_effects.TakesEffect(booster->Id)) {
      GiveBack(*booster);
      continue;
    }
    _feedback.Play(booster->AudioData);
    co_await _view->IntroduceBooster(booster);
    // The activation goes only when ApplyBooster calls back, so a game left during the
    // introduction or the flight still has the booster.
    co_await _effects.ApplyBooster(
        booster->Id, [this, booster] { _progression.RemoveActivatedBooster(booster->Id); });
  }
}

// It was paid for when the game was set up. No longer activated, it is neither applied nor given
// back again by a game resumed later.
void BoosterController::GiveBack(const BoosterDefinition& booster) {
  _progression.RemoveActivatedBooster(booster.Id);
  _transactions.HandleTransaction(
      TransactionResourceKeys::Receive({"booster_not_applied"}, {{booster.Id, 1}}));
}

}  // namespace tessary::puzzle
