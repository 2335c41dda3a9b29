// The collection leaderboard's settings: the counted item, the ladder texts and popups, and the
// simulated participants' settings that the event carries along.
#pragma once

#include "competitions/core/competition.h"
#include "features/live_events/competitions/competition_game_event_popup_data.h"
#include "features/live_events/leaderboard/leaderboard_competition_player_state.h"

namespace tessary {

class LeaderboardBotController;

// The simulated participants' settings. The event carries them without reading them: the
// competition's bots are those of the competitions engine.
struct BotData {
  bool UseBots = false;
  int ParticipantCountIncludingPlayer = 50;
  int MaxBotGamesPerDay = 5;
  int MinBotGamesPerDay = 1;
  float CurveSkewness = 0.1f;

  void Describe(Fields& f) {
    f("UseBots", UseBots)("ParticipantCountIncludingPlayer", ParticipantCountIncludingPlayer);
    f("MaxBotGamesPerDay", MaxBotGamesPerDay)("MinBotGamesPerDay", MinBotGamesPerDay);
    f("CurveSkewness", CurveSkewness);
  }
};

class LeaderboardCollectionGameEventData final : public CollectionMessageGameEventData {
 public:
  struct BotData BotData;
  // The competition the record belongs to while the standings are shown; not a setting.
  competitions::CompetitionPtr Competition;
  // The league's simulated participants; carried, not used by the event.
  std::shared_ptr<LeaderboardBotController> BotController;

  void Describe(Fields& f) override {
    CollectionMessageGameEventData::Describe(f);
    f("BotData", BotData);
  }
};

// The standings popup's data: the player's state beside the competition's.
struct LeaderboardCollectionPopupData final : CompetitionGameEventPopupData {
  LeaderboardCollectionPopupData(competitions::CompetitionPtr competition,
                                 std::shared_ptr<const GameEventData> applicationSetting,
                                 LeaderboardCompetitionPlayerState playerState,
                                 std::shared_ptr<competitions::Participant> player)
      : CompetitionGameEventPopupData(std::move(competition), std::move(applicationSetting),
                                      std::move(player)),
        PlayerState(std::move(playerState)) {}

  LeaderboardCompetitionPlayerState PlayerState;
};

}  // namespace tessary
