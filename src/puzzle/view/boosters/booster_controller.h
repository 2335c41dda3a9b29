// Introduces and applies the boosters chosen for this game, one after the other, when the player's
// first turn begins.
#pragma once

#include <vector>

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
                    Lazy<BoardAddonsOnboardingController> introduction);

  // Does nothing once all have been applied.
  Task<> TryApplyBoosters();

 private:
  Handle<BoosterView> _view;
  BoosterEffects& _effects;
  CoreMetaProgressionUserStateModel& _progression;
  DeckController& _deck;
  PuzzleFeedback& _feedback;
  Lazy<BoardAddonsOnboardingController> _introduction;
  std::vector<const BoosterDefinition*> _activeBoosters;
};

}  // namespace tessary::puzzle
