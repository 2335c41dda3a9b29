/*
 * Passes calls for the bar on to the two cards and the score labels. Each player has two labels:
 * one for the points of the turn, which `GetScoreTarget` gives out, and one for the total, which
 * `Setup` fills.
 */
#include "puzzle/view/players/players_view.h"

namespace tessary::puzzle {

void PlayersView::Setup(const PerPlayer<int>& scores, const AvatarData& localPlayer,
                        const AvatarData& opponent) {
  // `AddScore` adds to what the label holds, so `Setup` should run once per view: a second call
  // with 120 points would show 240.
  _localPlayerAggregatedScoreTarget->AddScore(scores[PlayerType::Local]);
  _opponentPlayerAggregatedScoreTarget->AddScore(scores[PlayerType::Opponent]);
  _localPlayerAvatarView->Setup(localPlayer);
  _opponentAvatarView->Setup(opponent);
}

void PlayersView::SetPlayerToMove(PlayerType player) {
  // Both cards are told each time, so the one that was to move goes back to resting.
  _localPlayerAvatarView->SetToMove(player == PlayerType::Local);
  _opponentAvatarView->SetToMove(player == PlayerType::Opponent);
}

void PlayersView::SetOpponentAsOnline(bool online) {
  _opponentAvatarView->SetOnlineStatus(online);
  // The overlay is separate from the card's own offline indicator, and the two must change
  // together.
  _botOfflineOverlay->SetActive(!online);
}

PlayerScoreTarget& PlayersView::GetScoreTarget(PlayerType player) const {
  return player == PlayerType::Local ? *_localPlayerTurnScoreTarget
                                     : *_opponentPlayerTurnScoreTarget;
}

SceneObject& PlayersView::GetTransformForTilePosition(int position) const {
  // Positions past the end wrap around: with 7 anchors, position 8 takes the one at index 1. The
  // position must not be negative, and the list must not be empty, as the remainder by zero is
  // undefined.
  const std::size_t index = static_cast<std::size_t>(position) % _opponentTilePositions.size();
  return _opponentTilePositions[index]->Node();
}

SceneObject& PlayersView::GetOpponentPlayerStreakScoreSpawnTransform() const {
  return _opponentPlayerStreakScoreSpawnPosition->Node();
}

void PlayersView::Describe(Fields& f) {
  f("LocalPlayerAvatarView", _localPlayerAvatarView)("OpponentAvatarView", _opponentAvatarView);
  f("LocalPlayerTurnScoreTarget", _localPlayerTurnScoreTarget);
  f("OpponentPlayerTurnScoreTarget", _opponentPlayerTurnScoreTarget);
  f("LocalPlayerAggregatedScoreTarget", _localPlayerAggregatedScoreTarget);
  f("OpponentPlayerAggregatedScoreTarget", _opponentPlayerAggregatedScoreTarget);
  f("OpponentTilePositions", _opponentTilePositions);
  f("OpponentPlayerStreakScoreSpawnPosition", _opponentPlayerStreakScoreSpawnPosition);
  f("BotOfflineOverlay", _botOfflineOverlay);
}

}  // namespace tessary::puzzle
