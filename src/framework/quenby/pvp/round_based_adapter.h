// The rooms' round-based backend bound to the game system and the players: every refresh of the
// rooms tells the game system that its lists may have changed.
#pragma once

#include "backend/multiplayer/round_based_backend.h"
#include "framework/quenby/players/players_system.h"
#include "framework/quenby/pvp/pvp_game_system.h"
#include "framework/quenby/pvp/pvp_room.h"

namespace tessary::quenby {

template <class TPlayerData, class TRoundData, class TGame>
class RoundBasedAdapter final
    : public multiplayer::RoundBasedBackend<TPlayerData, TRoundData,
                                            PvPRoom<TPlayerData, TRoundData, TGame>> {
  using Base = multiplayer::RoundBasedBackend<TPlayerData, TRoundData,
                                              PvPRoom<TPlayerData, TRoundData, TGame>>;

 public:
  RoundBasedAdapter(IPlayersSystem& playersSystem, IPvpGameSystem& pvpGameSystem,
                    multiplayer::IMultiplayerMethods& multiplayerMethods,
                    orbell::ClientPushHandler& pushHandler,
                    IMotorEventsProvider& motorEventsProvider)
      : Base(multiplayerMethods, pushHandler, std::nullopt, &motorEventsProvider),
        _pvpGameSystem(pvpGameSystem),
        _playersSystem(playersSystem) {
    this->OnRefresh.Subscribe(*this, [this] { _pvpGameSystem.TriggerGameListingRefreshed(); });
  }

  IPvpGameSystem& GetPvpGameSystem() const { return _pvpGameSystem; }
  IPlayersSystem& GetPlayersSystem() const { return _playersSystem; }

 private:
  IPvpGameSystem& _pvpGameSystem;
  IPlayersSystem& _playersSystem;
};

}  // namespace tessary::quenby
