// The bar above the board, with both players' cards and scores.
#pragma once

#include <vector>

#include "puzzle/model/game/player_type.h"
#include "puzzle/view/players/player_avatar_view.h"
#include "puzzle/view/players/player_score_target.h"

namespace tessary::puzzle {

// Owns no game state: callers push in turns, scores and the opponent's status, and fetch the
// places where points and tiles fly to.
class PlayersView final : public Component {
 public:
  void Setup(const PerPlayer<int>& scores, const AvatarData& localPlayer,
             const AvatarData& opponent);
  void SetPlayerToMove(PlayerType player);
  void SetOpponentAsOnline(bool online);
  // Shows the flag as given; whether the opponent may be seen thinking is decided in
  // `PlayersController`.
  void SetOpponentAsThinking(bool thinking) { _opponentAvatarView->SetThinkingIndicator(thinking); }

  // The label that collects the points of a turn.
  PlayerScoreTarget& GetScoreTarget(PlayerType player) const;
  // Both in the board's world.
  SceneObject& GetTransformForTilePosition(int position) const;
  SceneObject& GetOpponentPlayerStreakScoreSpawnTransform() const;

  void Describe(Fields& f) override;

 private:
  // Hides the overlay until `SetOpponentAsOnline` first reports the opponent as offline.
  void Awake() override { _botOfflineOverlay->SetActive(false); }

  Handle<PlayerAvatarView> _localPlayerAvatarView;
  Handle<PlayerAvatarView> _opponentAvatarView;
  // Points of the current turn. These are the labels that `GetScoreTarget` returns, never the
  // totals.
  Handle<PlayerScoreTarget> _localPlayerTurnScoreTarget;
  Handle<PlayerScoreTarget> _opponentPlayerTurnScoreTarget;
  // Running totals, started by `Setup` with the scores the game already has, so a resumed game
  // does not begin at zero.
  Handle<PlayerScoreTarget> _localPlayerAggregatedScoreTarget;
  Handle<PlayerScoreTarget> _opponentPlayerAggregatedScoreTarget;
  // Anchors for the opponent's tiles, looked up by position modulo their number, so at least one
  // is needed.
  std::vector<Handle<WorldAnchor>> _opponentTilePositions;
  Handle<WorldAnchor> _opponentPlayerStreakScoreSpawnPosition;
  Handle<SceneObject> _botOfflineOverlay;
};

}  // namespace tessary::puzzle
