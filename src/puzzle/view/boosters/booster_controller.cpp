#include "puzzle/view/boosters/booster_controller.h"

#include "platform/core/async/waits.h"
#include "puzzle/view/addons/board_addons_onboarding_controller.h"

namespace tessary::puzzle {

BoosterController::BoosterController(const BoosterDefinitionSource& source, BoosterView& view,
                                     BoosterEffects& effects,
                                     CoreMetaProgressionUserStateModel& progression,
                                     DeckController& deck, PuzzleFeedback& feedback,
                                     Lazy<BoardAddonsOnboardingController> introduction)
    : _view(view),
      _effects(effects),
      _progression(progression),
      _deck(deck),
      _feedback(feedback),
      _introduction(introduction),
      _activeBoosters(source.GetBoosterDefinitions(progression.ActivatedBoosters())) {
  // One that cannot be applied stays activated for a later game.
  std::erase_if(_activeBoosters,
                [&](const auto* booster) { return !effects.CanApply(booster->Id); });
  for (const BoosterDefinition* booster : _activeBoosters) effects.PreApply(booster->Id);
}

Task<> BoosterController::TryApplyBoosters() {
  if (_activeBoosters.empty()) co_return;
  const RackLock lock = _deck.Lock();
  while (_introduction->IsOnboardingActive()) co_await NextFrame();
  for (const BoosterDefinition* booster : std::exchange(_activeBoosters, {})) {
    _feedback.Play(booster->AudioData);
    co_await _view->IntroduceBooster(booster);
    co_await _effects.ApplyBooster(
        booster->Id, [this, booster] { _progression.RemoveActivatedBooster(booster->Id); });
  }
}

}  // namespace tessary::puzzle
