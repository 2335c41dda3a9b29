// Introduces a kind of add-on the first times that it appears: the board dims, one of its cells is
// lit, and the player taps through a character's explanation.
#pragma once

#include "app/ui/onboarding/onboarding_controller.h"
#include "platform/core/async/task.h"
#include "platform/core/time/seconds.h"
#include "puzzle/model/addons/board_addons.h"
#include "puzzle/model/addons/board_addons_onboarding_persistence.h"
#include "puzzle/view/addons/board_addons_controller.h"

namespace tessary {
class TopBarController;
}

namespace tessary::puzzle {

class BoardInputLocks;
class CoreOnboardingView;
class GameStateController;
class IntroViewController;
class TutorialViewController;

class BoardAddonsOnboardingController final : public OnboardingController {
 public:
  // The add-ons must have been initialised.
  BoardAddonsOnboardingController(CoreOnboardingView& view, TopBarController& topBar,
                                  const BoardModel& board, GameState& state,
                                  GameStateController& game, const BoardAddons& addons,
                                  BoardInputLocks& locks, TutorialViewController& tutorial,
                                  IntroViewController& intro,
                                  BoardAddonsController& addonsController);

  bool IsOnboardingActive() const { return _isActive; }

 private:
  void ApplyStep(int index) override;
  void ApplyTileCutout(const BoardAddonOnboardingStep& step,
                       const BoardAddonOnboardingStep& previous);
  void OnboardingCompleted() override;
  // Takes the board's dimming, the cut-outs and the character's words away, and gives the board
  // back to the player.
  void Close();
  // The how-to-play slides and a themed board's title card go first: a step's wait starts again
  // once they have closed, so that the board has been built when the explanation begins.
  Task<> AdvanceAfter(Seconds wait, const BoardAddonOnboardingStep* shown);
  bool IsAnotherIntroductionShowing() const;

  Handle<CoreOnboardingView> _view;
  TopBarController& _topBar;
  BoardInputLocks& _locks;
  TutorialViewController& _tutorial;
  IntroViewController& _intro;
  BoardAddonsController& _addonsController;
  BoardAddonsOnboardingPersistenceManager _persistenceManager;
  const BoardAddonBehaviour* _activeAddon;
  // Null before the first step and after the last.
  const BoardAddonOnboardingStep* _currentStep = nullptr;
  bool _isActive = false;
};

}  // namespace tessary::puzzle
