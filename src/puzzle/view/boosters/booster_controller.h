// Introduces and applies the boosters chosen for this game, one after the other, when the player's
// first turn begins.
#pragma once

#include <vector>

#include "app/shell/transactions/transaction_controller.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "platform/core/container/container.h"
#include "puzzle/view/boosters/booster_effects.h"
#include "puzzle/view/boosters/booster_view.h"

namespace tessary::puzzle {

class BoardAddonsOnboardingController;

class BoosterController final : public Owner {
 public:
  BoosterController(const BoosterDefinitionSource& source, BoosterView& view,
                    BoosterEffects& effects, CoreMetaProgressionUserStateModel& progression,
                    DeckController& deck, PuzzleFeedback& feedback,
                    ITransactionController& transactions,
                    Lazy<BoardAddonsOnboardingController> introduction);

  // Does nothing once all have been applied. One that would change nothing on this board is given
  // back instead of being shown.
  Task<> TryApplyBoosters();

 private:
  void GiveBack(const BoosterDefinition& booster);

  Handle<BoosterView> _view;
  BoosterEffects& _effects;
  CoreMetaProgressionUserStateModel& _progression;
  DeckController& _deck;
  PuzzleFeedback& _feedback;
  ITransactionController& _transactions;
  Lazy<BoardAddonsOnboardingController> _introduction;
  std::vector<const BoosterDefinition*> _activeBoosters;
};

}  // namespace tessary::puzzle
