// The strip below the rack. Its buttons slide in for the player's turn, and a banner takes their
// place during the opponent's.
#pragma once

#include <vector>

#include "platform/engine/animation/tween.h"
#include "platform/engine/ui/controls/button.h"
#include "puzzle/model/game/player_type.h"
#include "puzzle/view/common/world_anchor.h"
#include "puzzle/view/footer/button_view.h"
#include "puzzle/view/footer/footer_view_buttons_layout.h"

namespace tessary {
class ActiveGamesButton;
class AsyncGamesModel;
}  // namespace tessary

namespace tessary::puzzle {

class FooterView final : public Component {
 public:
  void Setup(const ButtonModel& endTurn);
  void SetAlternativeButtonLayout();

  void EndTurnStarted(PlayerType player);
  // The offer to restore a streak lies where the buttons would.
  void PlayerTurn(PlayerType player, bool restoreStreakShown);
  // The button for the list of games shows while the bot's move is more than two seconds away.
  void WaitForBot(int seconds, AsyncGamesModel& asyncGames);
  void GameEnded() {
    SetButtonsActive(false);
    SetOpponentTurnTextActive(false);
  }
  void SetButtonsActive(bool active);
  // Shown and done sliding: a press on a button that is still coming up is not the player's.
  bool AreButtonsInPlace() const;
  void AnimateEndTurnButtonAllTilesUsed();

  // In the board's world.
  SceneObject& GetStreakMultiplierSpawnPos() const { return _streakMultiplierTarget->Node(); }
  SceneObject& GetStreakBoosterTarget() const { return _streakBoosterTarget->Node(); }
  SceneObject& GetHintButtonTarget() const { return _hintButtonTarget->Node(); }

  Event<> OnHomeButtonClick;
  Event<> OnAsyncActiveGamesButtonClick;

  void Describe(Fields& f) override;

 private:
  // Where something is, or is heading.
  struct Slide {
    bool IsShown = false;
    Tween Motion;
  };

  void Awake() override;
  void SetButtonActive(std::size_t index, bool shown, Seconds delay);
  void SetOpponentTurnTextActive(bool opponentsTurn);

  Handle<ButtonView> _endTurnButtonView;
  Handle<SceneObject> _opponentTurnText;
  std::vector<Handle<ButtonView>> _buttons;
  float _buttonHiddenPosition = -400;
  Handle<WorldAnchor> _streakMultiplierTarget;
  Handle<WorldAnchor> _streakBoosterTarget;
  Handle<WorldAnchor> _hintButtonTarget;
  Handle<Button> _homeButton;
  Handle<FooterViewButtonsLayout> _buttonsLayout;
  Handle<ActiveGamesButton> _asyncActiveGamesButton;
  Handle<SceneObject> _asyncButtonsLayout;

  bool _buttonsVisibility = false;
  std::vector<Slide> _buttonSlides;
  Slide _bannerSlide;
};

}  // namespace tessary::puzzle
