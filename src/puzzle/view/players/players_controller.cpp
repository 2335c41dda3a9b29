/*
 * Fills the players bar at the start and then follows the game's events. Turn changes, ended turns
 * and bot countdowns all lead to `UpdateOpponentState`, which works out the opponent's indicators
 * anew from the game and two flags. In an async game a timer does the same, since the opponent's
 * online status can change without any of these events.
 */
#include "puzzle/view/players/players_controller.h"

#include "app/shell/language/script_localization.h"
#include "app/shell/opponents/avatar_config.h"
#include "backend/services/user/i_user_methods.h"
#include "platform/core/async/waits.h"

namespace tessary::puzzle {
namespace {

constexpr Seconds kOnlineCheckInterval = 5s;

}  // namespace

PlayersController::PlayersController(PlayersView& view, const GameState& state,
                                     const CoreInput& input, vantor::IUserMethods& user,
                                     const AvatarConfig& avatars, GameStateController& game,
                                     IAsyncGames* asyncGames)
    : _view(view), _state(state), _game(game) {
  const AvatarData localPlayer{.Sprite = avatars.GetAvatar(user.CorePlayerData().GetAvatarId()),
                               .Name = ScriptLocalization::player_avatar_you()};
  // Without opponent data a default one stands in; if its name is empty, the card shows the
  // translated default name.
  const OpponentData opponent = input.OpponentData ? *input.OpponentData : OpponentData{};
  view.Setup(state.AggregatedScores, localPlayer,
             {opponent.AvatarSprite, opponent.Name, OpponentIsOnline()});

  game.OnPlayerTurnChanged.Subscribe(*this, [this](PlayerType player) {
    _view->SetPlayerToMove(player);
    UpdateOpponentState();
  });
  game.OnEndTurnStarted.Subscribe(*this, [this](PlayerType) { UpdateOpponentState(); });
  // The number of seconds does not matter here: the countdown itself shows that a bot's move is
  // scheduled, which allows the thinking indicator.
  game.OnSecondsUntilBotPlay.Subscribe(*this, [this](int) {
    _opponentCanThink = true;
    _view->SetPlayerToMove(PlayerType::Opponent);
    UpdateOpponentState();
  });
  if (game.GetCurrentAsyncGame() && asyncGames && asyncGames->IsEnabled()) {
    WatchOpponentOnline().Forget();
  }
}

bool PlayersController::OpponentIsOnline() const {
  const auto& asyncGame = _game.GetCurrentAsyncGame();
  // Outside an async game the opponent counts as online.
  return !asyncGame || asyncGame->IsOnline();
}

void PlayersController::SetOpponentAddingTiles(bool adding) {
  _opponentIsAddingTiles = adding;
  // Cleared both when adding starts and when it ends, so the indicator stays off until the next
  // countdown event.
  _opponentCanThink = false;
  UpdateOpponentState();
}

void PlayersController::UpdateOpponentState() {
  const bool online = OpponentIsOnline();
  _view->SetOpponentAsOnline(online);
  // An opponent who is offline, not on turn or already laying tiles is not shown as thinking, even
  // after a countdown.
  _view->SetOpponentAsThinking(online && _state.CurrentPlayerTurn == PlayerType::Opponent &&
                               _opponentCanThink && !_opponentIsAddingTiles);
}

Task<> PlayersController::WatchOpponentOnline() {
  while (true) {
    co_await Delay(kOnlineCheckInterval);
    UpdateOpponentState();
  }
}

}  // namespace tessary::puzzle
