// Keeps the players bar in step with the game: whose move it is, and what the opponent is doing.
#pragma once

#include "puzzle/model/game/game_state_controller.h"
#include "puzzle/view/players/players_view.h"

namespace tessary {
class AvatarConfig;
}
namespace tessary::vantor {
class IUserMethods;
}

namespace tessary::puzzle {

class PlayersController final : public Owner {
 public:
  PlayersController(PlayersView& view, const GameState& state, const CoreInput& input,
                    vantor::IUserMethods& user, const AvatarConfig& avatars,
                    GameStateController& game, IAsyncGames* asyncGames);

  bool OpponentIsOnline() const;
  void SetOpponentAddingTiles(bool adding);

  // The label that collects the points of a turn.
  PlayerScoreTarget& GetScoreTarget(PlayerType player) const {
    return _view->GetScoreTarget(player);
  }
  // Both in the board's world.
  SceneObject& GetOpponentTileTransform(int position) const {
    return _view->GetTransformForTilePosition(position);
  }
  SceneObject& GetOpponentPlayerStreakScoreSpawnTransform() const {
    return _view->GetOpponentPlayerStreakScoreSpawnTransform();
  }

 private:
  void UpdateOpponentState();
  Task<> WatchOpponentOnline();

  Handle<PlayersView> _view;
  const GameState& _state;
  GameStateController& _game;
  bool _opponentIsAddingTiles = false;
  // Only a bot on its own timetable is ever seen to think.
  bool _opponentCanThink = false;
};

}  // namespace tessary::puzzle
