// What analytics know about the game in progress. Fields are spelt as they are sent, and an empty
// text is not sent.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/quenby/tracking/user_context.h"
#include "platform/core/random/guid.h"

namespace tessary::quenby {

class TrackingSystem;

struct GameContext {
  GameContext() = default;
  // With the id that the game goes by.
  explicit GameContext(std::string gameId) : _gameId(std::move(gameId)) {}

  // The given id; else one that is always the same for this player in this room; else a random
  // one. It is kept from then on.
  const std::string& GetGameId(std::int64_t userId);
  // The first 16 bytes of the SHA-256 digest of the two texts run together.
  static Guid GenerateGuidFromStrings(const std::string& str1, const std::string& str2);

  // Without the game id.
  void Describe(Fields& f);

  std::string room_id;
  std::string round_id;
  std::string core_level;
  std::string game_mode_tier1;
  std::string game_mode_tier2;
  std::string game_board_id;
  std::string game_opponent_userid;
  std::string game_opponent_type;
  bool game_is_friend = false;
  std::string game_language;
  bool game_is_recorded = false;
  std::string game_start_code;
  int game_difficulty = 0;
  std::string game_difficulty_display;
  std::string game_difficulty_display_reason;
  std::string game_difficulty_components;
  std::string game_difficulty_components_amounts;
  std::string game_boosters_active;
  std::string game_special_list;
  std::string game_special_list_amounts;

 private:
  std::string _gameId;
};

// Answers the user context's keys about the game in progress, from the context that is set.
class GameContextHandler final : public IUserContextHandler, public Owner {
 public:
  // Registers itself for the game's keys, in place of any earlier handler of theirs.
  explicit GameContextHandler(TrackingSystem& trackingSystem);

  GameContext* GetGameContext() { return _gameContext ? &*_gameContext : nullptr; }
  void SetGameContext(std::optional<GameContext> gameContext) {
    _gameContext = std::move(gameContext);
  }

  // An empty text is absent.
  DynamicValue GetTrackingVariable(const TrackingConfig& trackingConfig,
                                   UserContextKey key) override;

 private:
  TrackingSystem& _trackingSystem;
  std::optional<GameContext> _gameContext;
};

}  // namespace tessary::quenby
