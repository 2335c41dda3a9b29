// The game's happening rooms on the rooms backend, and the player's state that each keeps. There
// is one backend for the process; the happenings model makes it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/user_state/meta_progression_user_state_data.h"
#include "backend/multiplayer/happenings_room.h"
#include "platform/core/async/task.h"

namespace tessary {

// The player's state in one game event, as the room keeps it.
struct EventPlayerState {
  int Score = 0;
  // Free spins owed, or the next step of a ladder.
  int ClaimedStep = 0;
  int ClaimedScore = 0;
  int Multiplier = 0;
  std::vector<LeaderboardBotPersistedData> BotData;
  std::int64_t LastTimeBotsUpdated = 0;
  int LastSeenPosition = 0;
  bool Introduced = false;
  bool ClaimedRewards = false;

  bool operator==(const EventPlayerState&) const = default;
  void Describe(Fields& f) {
    f("Score", Score)("ClaimedStep", ClaimedStep)("ClaimedScore", ClaimedScore);
    f("Multiplier", Multiplier)("BotData", BotData)("LastTimeBotsUpdated", LastTimeBotsUpdated);
    f("LastSeenPosition", LastSeenPosition)("Introduced", Introduced);
    f("ClaimedRewards", ClaimedRewards);
  }
};

class EventRoom final
    : public multiplayer::HappeningsRoom<EventPlayerState, EventRoom, multiplayer::Unused> {
 public:
  using HappeningsRoom::HappeningsRoom;
};

using EventRoomPtr = std::shared_ptr<EventRoom>;

class EventBackend final
    : public multiplayer::HappeningsBackend<EventPlayerState, EventRoom, multiplayer::Unused>,
      public Owner {
 public:
  // Becomes the process's backend.
  explicit EventBackend(multiplayer::IMultiplayerMethods& multiplayerMethods);
  ~EventBackend() override;

  // Null while there is none.
  static EventBackend* Instance();

  // The room of that instance, from the last refresh if it is there, else by joining. Null after a
  // refused join; `callback` hears the join's answer, and is not called for a known room.
  Task<EventRoomPtr> JoinEventAsync(std::string happeningInstanceId,
                                    std::function<void(EventRoomPtr)> callback = {});
};

}  // namespace tessary
