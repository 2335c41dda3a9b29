// The rooms' round-based room that can turn itself into a game snapshot for its handler.
#pragma once

#include <memory>
#include <set>
#include <string>

#include "framework/quenby/players/players_system.h"
#include "framework/quenby/pvp/round_based_game.h"

namespace tessary::quenby {

// Declared only, because the room needs just the name here. GetGame calls its members, so the full
// definition must be visible where GetGame is instantiated.
template <class TPlayerData, class TRoundData, class TGame>
class RoundBasedGameImplementation;

// Passes itself to its base as the room type, and derives every snapshot from the room's current
// state without storing it. The room must be owned by a shared_ptr, since GetGame calls
// shared_from_this.
template <class TPlayerData, class TRoundData, class TGame>
class PvPRoom final : public multiplayer::RoundBasedRoom<TPlayerData, TRoundData,
                                                         PvPRoom<TPlayerData, TRoundData, TGame>> {
  using Base =
      multiplayer::RoundBasedRoom<TPlayerData, TRoundData, PvPRoom<TPlayerData, TRoundData, TGame>>;

 public:
  using Handler = RoundBasedGameImplementation<TPlayerData, TRoundData, TGame>;
  static constexpr std::string_view RoomStatusOpen = "open";
  static constexpr std::string_view RoomStatusFinished = "finished";

  using Base::Base;

  // Builds a new snapshot on each call. The order matters: players, rounds and player states are
  // filled in first, then GameStatus, then the detailed status, which depends on all of them.
  std::shared_ptr<TGame> GetGame(Handler& handler) {
    using multiplayer::PlayerStatus;
    auto game = std::make_shared<TGame>();
    game->SetGameImplementationName(handler.Name());
    game->Player = handler.GetPlayerSystem().GetCurrentPlayer().CachedResult.value_or(Player());
    // The snapshot shares ownership of the room, so the room lives at least as long as any
    // snapshot of it.
    game->PvPRoom = std::static_pointer_cast<PvPRoom>(this->shared_from_this());
    // The recording test comes first, so a room that passes both tests counts as Recording.
    game->SetOpponentType(this->IsRecordedGame()    ? OpponentType::Recording
                          : this->IsClientBotRoom() ? OpponentType::Bot
                                                    : OpponentType::Human);
    const std::set<std::string> augmentations = handler.PlayerAugmentations();
    for (const auto& round : this->GetMyRounds())
      game->PlayerRounds.push_back(round.RoundPayload());

    const std::optional<multiplayer::RoomParticipant> opponent = Opponent();
    std::optional<Task<Player>> lateOpponent;
    if (opponent) {
      CachedResultValue<Player> fetched = handler.GetPlayerSystem().GetPlayer(
          opponent->UserId(), {augmentations.begin(), augmentations.end()},
          FetchPolicy::FetchOnCacheMiss);
      // Until a known record is at hand, the names that the room itself holds stand in for the
      // opponent.
      game->Opponent = fetched.CachedResult && !fetched.CachedResult->IsUnknown
                           ? *fetched.CachedResult
                           : CreatePlayer(*opponent);
      // A record that was at hand is the one shown already; only one that comes later is news.
      if (fetched.Result.IsPending()) lateOpponent = fetched.Result;
    } else {
      // Nobody to show yet: a placeholder takes the opponent's place, and HumanUnknown overrides
      // whatever type was set above.
      game->Opponent.UserId = -1;
      game->Opponent.Username = "Unknown";
      game->SetOpponentType(OpponentType::HumanUnknown);
    }
    if (opponent) {
      for (const auto& round : this->GetRoundsForUserId(opponent->UserId()))
        game->OpponentRounds.push_back(round.RoundPayload());
      game->OpponentStateData = this->GetPlayerPayload(opponent->UserId()).value_or(TPlayerData());
    }
    game->PlayerStateData = this->GetMyPlayerPayload().value_or(TPlayerData());
    game->TotalRounds = handler.TotalRounds();
    game->GameStatus = GetGameStatus(*game);
    // Reads the GameStatus set just before, and for a finished game may call GetFinalStanding on
    // this snapshot, so nothing the scores could rest on may be filled in later.
    game->GameDetailedStatus = GetDetailedStatus(*game);
    const bool finished = this->Snapshot()->Status() == RoomStatusFinished;
    game->LastUpdated = finished ? this->GetFinishedTime() : this->GetLastUpdated();
    if (!finished) game->TimeoutAt = this->GetTimeoutTime();
    // Told only once the snapshot is whole.
    if (lateOpponent) {
      lateOpponent
          ->Then(handler,
                 [weak = std::weak_ptr<TGame>(game), &handler](const Player& player) {
                   if (const auto held = weak.lock()) {
                     held->Opponent = player;
                     handler.TriggerGamesRefreshed(held);
                   }
                 })
          .IgnoreFailure();
    }
    return game;
  }

 private:
  // The rooms list a player whom an invitation waits for among its invitations only: counted here
  // as one of the room's players, who has not joined.
  std::vector<multiplayer::RoomParticipant> Everyone() const {
    std::vector<multiplayer::RoomParticipant> everyone = this->Snapshot()->AllParticipants();
    // Adds by user id, so a player who is already a participant, or who appears in several
    // invitations, is counted once.
    const auto add = [&](std::int64_t userId, const multiplayer::RoomParticipant& participant) {
      if (std::ranges::none_of(everyone, [&](const auto& held) { return held.UserId() == userId; }))
        everyone.push_back(participant);
    };
    const auto& refreshed = this->_multiplayerMethods.CurrentRefreshResult();
    for (const multiplayer::SentInvite& invite : refreshed.SentInvites) {
      if (invite.Room->Id() == this->Id()) add(invite.Invitee.UserId(), invite.Invitee);
    }
    for (const multiplayer::ReceivedInvite& invite : refreshed.ReceivedInvites) {
      if (invite.Room->Id() != this->Id()) continue;
      orbell::User self;
      // Only the id is filled in, which is enough for counting players and looking up their
      // status.
      self.UserId = this->Self();
      add(self.UserId, multiplayer::RoomParticipant(self));
    }
    return everyone;
  }
  // The other player, joined or merely invited; none while the local player is alone. The base
  // class is asked first, and the search through Everyone covers an opponent it does not report,
  // such as an invitee who has not joined.
  std::optional<multiplayer::RoomParticipant> Opponent() const {
    const auto everyone = Everyone();
    if (everyone.size() <= 1) return std::nullopt;
    if (this->HasOpponent()) return this->GetOpponent();
    for (const auto& participant : everyone) {
      if (participant.UserId() != this->Self()) return participant;
    }
    return std::nullopt;
  }

  // The fields not set here keep the defaults of Player.
  static Player CreatePlayer(const multiplayer::RoomParticipant& participant) {
    Player player;
    player.Username = participant.Username();
    player.DisplayName = participant.UsernameForTag();
    player.DisplayTag = participant.UsernameDigitTag();
    player.UserId = participant.UserId();
    return player;
  }

  // An invitation is an open room with one participant and two players in Everyone. Say the local
  // player opened it and the invitee is known only from SentInvites: the counts are 1 and 2, and
  // the result is InviteFromPlayer. With two participants the first test already fails, and the
  // game is Active, or Finished if the room says so.
  GameStatus GetGameStatus(const TGame& game) const {
    const auto& room = *this->Snapshot();
    const auto all = Everyone();
    if (room.Participants().size() != 1 || all.size() != 2 || room.Status() != RoomStatusOpen)
      return room.Status() == RoomStatusFinished ? GameStatus::Finished : GameStatus::Active;
    // Two players who are both Active make a game under way, even though the room lists only one
    // participant.
    if (std::ranges::all_of(all, [this](const multiplayer::RoomParticipant& participant) {
          return this->GetPlayerStatus(participant.UserId()) == multiplayer::PlayerStatus::Active;
        })) {
      return GameStatus::Active;
    }
    // The sole participant is taken as the one who invited. This compares with the snapshot's
    // Player, which must therefore be set beforehand.
    return room.Participants().front().UserId() == game.Player.UserId ? GameStatus::InviteFromPlayer
                                                                      : GameStatus::InviteToPlayer;
  }

  // An unfinished game, invitations included, gets one of just two values, by whether the next
  // round can be played. For a finished one the first match wins: declined, then the local
  // player's resignation or timeout, then the opponent's, and only then the scores. If the local
  // player timed out and the opponent resigned, the result is PlayerTimedOut.
  GameDetailedStatus GetDetailedStatus(const TGame& game) const {
    using multiplayer::PlayerStatus;
    using multiplayer::RoundStatus;
    const RoundStatus round = this->GetStatus();
    if (game.GameStatus != GameStatus::Finished) {
      return round == RoundStatus::NextRoundPlayable ? GameDetailedStatus::NextRoundPlayable
                                                     : GameDetailedStatus::WaitingForOpponent;
    }
    if (round == RoundStatus::Declined) return GameDetailedStatus::Declined;
    const PlayerStatus mine = this->GetMyPlayerStatus();
    if (mine == PlayerStatus::Resigned) return GameDetailedStatus::PlayerResigned;
    if (mine == PlayerStatus::TimedOut) return GameDetailedStatus::PlayerTimedOut;
    const std::optional<multiplayer::RoomParticipant> opponent = Opponent();
    // Without an opponent the status is None, which passes both tests below and leaves the
    // decision to the scores.
    const PlayerStatus theirs =
        opponent ? this->GetPlayerStatus(opponent->UserId()) : PlayerStatus::None;
    if (theirs == PlayerStatus::Resigned) return GameDetailedStatus::OpponentResigned;
    if (theirs == PlayerStatus::TimedOut) return GameDetailedStatus::OpponentTimedOut;
    return game.GetFinalStanding();
  }
};

}  // namespace tessary::quenby
