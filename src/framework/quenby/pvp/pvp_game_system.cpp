/*
 * Connects callers with the registered handlers and announces what changes. Operations on an
 * existing game go through Forward, which picks the handler by the name stored in the game;
 * requests for a new game go through ForNewGame. Both raise the listing event at once and again
 * when the handler's task succeeds, so screens can react before the backend has answered. A
 * handler must be registered before its type is used: until then lists leave the type out and
 * operations return a failed task.
 */
#include "framework/quenby/pvp/pvp_game_system.h"

#include <algorithm>

#include "backend/multiplayer/i_multiplayer_methods.h"
#include "backend/services/client/i_vantor.h"
#include "framework/quenby/time/time_system.h"

namespace tessary::quenby {
namespace {

// A rejected task instead of a throw, so callers meet a missing handler on the same path as a
// failed operation.
Task<PvpGamePtr> NoHandler(const std::string& name) {
  return Task<PvpGamePtr>::Rejected(std::runtime_error("No handler for game: " + name));
}

}  // namespace

PvpGameSystem::PvpGameSystem(vantor::IVantor& vantor, ITimeSystem& timeSystem)
    : _timeSystem(timeSystem), _multiplayerMethods(vantor.Multiplayer()) {
  _timeSystem.ScheduleTimer(*this, "PvpGameSystem", kTimerInterval, true,
                            [this] { OnTimerUpdate(); });
}

void PvpGameSystem::OnTimerUpdate() {
  // The answer may come after this system is gone, so the callback holds a handle and tests it
  // instead of capturing a bare pointer.
  _multiplayerMethods.Refresh([life = Handle<PvpGameSystem>(*this)](const auto&) {
    if (life) life->OnGameListingRefreshed.Raise();
  });
  // Runs without waiting for the refresh above to answer.
  for (const auto& [name, handler] : _handlers) {
    if (handler) handler->OnTimerUpdate();
  }
}

void PvpGameSystem::RegisterGameHandler(IPvpGameHandler& handler) {
  const std::string name = handler.Name();
  const auto held = std::ranges::find(_handlers, name, &decltype(_handlers)::value_type::first);
  if (held != _handlers.end()) {
    // Replaced in place, so the new handler keeps the old one's position in the search order of
    // GetGameWithId.
    held->second = handler;
  } else {
    _handlers.emplace_back(name, handler);
  }
}

// Gives null both for an unknown name and for an entry whose handle is empty. The pointer is meant
// for immediate use, not for keeping.
IPvpGameHandler* PvpGameSystem::HandlerOf(const std::string& name) {
  const auto held = std::ranges::find(_handlers, name, &decltype(_handlers)::value_type::first);
  return held != _handlers.end() && held->second ? &*held->second : nullptr;
}

std::vector<PvpGamePtr> PvpGameSystem::Merged(const std::vector<std::string>& gameTypes,
                                              Listing listing) {
  std::vector<PvpGamePtr> games;
  for (const std::string& type : gameTypes) {
    // A type without a handler adds nothing, and the remaining types are still listed.
    if (IPvpGameHandler* handler = HandlerOf(type)) {
      std::ranges::move((handler->*listing)(), std::back_inserter(games));
    }
  }
  return games;
}

std::vector<PvpGamePtr> PvpGameSystem::ListActiveGames(const std::vector<std::string>& gameTypes) {
  return Merged(gameTypes, &IPvpGameHandler::ListActiveGames);
}

std::vector<PvpGamePtr> PvpGameSystem::ListFinishedGames(
    const std::vector<std::string>& gameTypes) {
  return Merged(gameTypes, &IPvpGameHandler::ListFinishedGames);
}

std::vector<PvpGamePtr> PvpGameSystem::ListInvitesToMe(const std::vector<std::string>& gameTypes) {
  return Merged(gameTypes, &IPvpGameHandler::GetAllReceivedInvites);
}

std::vector<PvpGamePtr> PvpGameSystem::ListInvitesFromMe(
    const std::vector<std::string>& gameTypes) {
  return Merged(gameTypes, &IPvpGameHandler::GetAllSentInvites);
}

// Runs one operation on an existing game and announces it twice: first with the handler's
// immediate snapshot, if there is one, then with the confirmed one. If the task fails, the second
// announcement does not happen, but the caller still sees the failure in the returned task.
template <class Operation>
Task<PvpGamePtr> PvpGameSystem::Forward(const PvpGamePtr& game, Operation operation) {
  const std::string name = game ? game->GameImplementationName() : "";
  IPvpGameHandler* handler = HandlerOf(name);
  if (!handler) return NoHandler(name);
  PvpGameResult result = operation(*handler);
  // The game event goes before the listing event: models that stay listed then already hold the
  // new snapshot when the lists are compared by room id.
  if (result.CachedResult) OnGameRefreshed.Raise(*result.CachedResult);
  OnGameListingRefreshed.Raise();
  result.Result
      .Then(*this,
            [this](const PvpGamePtr& confirmed) {
              OnGameRefreshed.Raise(confirmed);
              OnGameListingRefreshed.Raise();
            })
      .IgnoreFailure();
  return result.Result;
}

Task<PvpGamePtr> PvpGameSystem::AcceptGame(const PvpGamePtr& invite) {
  // Capturing by reference works because Forward calls the operation before it returns and does
  // not store it.
  return Forward(invite, [&](IPvpGameHandler& handler) { return handler.AcceptGame(invite); });
}

Task<PvpGamePtr> PvpGameSystem::DeclineGame(const PvpGamePtr& invite) {
  return Forward(invite, [&](IPvpGameHandler& handler) { return handler.DeclineGame(invite); });
}

Task<PvpGamePtr> PvpGameSystem::ResignGame(const PvpGamePtr& game) {
  return Forward(game, [&](IPvpGameHandler& handler) { return handler.ResignGame(game); });
}

Task<PvpGamePtr> PvpGameSystem::UpdateGame(const PvpGamePtr& game,
                                           const GameUpdatePtr& gameUpdate) {
  return Forward(game,
                 [&](IPvpGameHandler& handler) { return handler.UpdateGame(game, gameUpdate); });
}

// Raises only the listing event, since a new room has no listed model to update yet; the listing
// refresh is what creates one. The task is already running when it arrives here.
Task<PvpGamePtr> PvpGameSystem::ForNewGame(Task<PvpGamePtr> game) {
  OnGameListingRefreshed.Raise();
  game.Then(*this, [this](const PvpGamePtr&) { OnGameListingRefreshed.Raise(); }).IgnoreFailure();
  return game;
}

Task<PvpGamePtr> PvpGameSystem::InviteToGame(std::int64_t playerToInviteUserId,
                                             InviteParameters inviteParameters) {
  IPvpGameHandler* handler = HandlerOf(inviteParameters.GameType);
  if (!handler) return NoHandler(inviteParameters.GameType);
  return ForNewGame(handler->InviteToGame(
      playerToInviteUserId,
      inviteParameters.ClientParameters.value_or(std::map<std::string, std::string>())));
}

Task<PvpGamePtr> PvpGameSystem::StartRandomOpponentGame(
    MatchmakingParameters matchmakingParameters) {
  // The game type is read here, before the parameters are moved to the handler.
  IPvpGameHandler* handler = HandlerOf(matchmakingParameters.GameType);
  if (!handler) return NoHandler(matchmakingParameters.GameType);
  return ForNewGame(handler->StartRandomOpponentGame(std::move(matchmakingParameters)));
}

// Asks the handlers in order of registration and stops at the first that knows the id.
PvpGamePtr PvpGameSystem::GetGameWithId(const std::string& gameId) {
  for (const auto& [name, handler] : _handlers) {
    if (!handler) continue;
    if (PvpGamePtr game = handler->GetGameWithId(gameId)) return game;
  }
  return nullptr;
}

PlayerStatePtr PvpGameSystem::CreatePlayerState(const std::string& gameType) {
  return _playerStateHandler ? _playerStateHandler->GetInitialPlayerState(gameType) : nullptr;
}

}  // namespace tessary::quenby
