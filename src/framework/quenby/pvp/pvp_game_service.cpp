/*
 * Keeps one cached list model per game type and carries the actions' requests to the game system.
 * GetModel creates or finds the entry and fills its four lists from the system. Afterwards the
 * system's two events keep the entries current: a listing refresh queries all lists again, and a
 * game refresh puts the new snapshot into models that are already listed. The actions read their
 * inputs, call the service and finish without waiting, so outcomes reach the screens through these
 * models and not through the actions' tasks.
 */
#include "framework/quenby/pvp/pvp_game_service.h"

#include "platform/engine/assets/engine_fields.h"

namespace tessary::quenby {
namespace {

const std::vector<GameStatus> kListed = {GameStatus::InviteToPlayer, GameStatus::InviteFromPlayer,
                                         GameStatus::Active, GameStatus::Finished};

}  // namespace

void PvpGameListModelParameters::Describe(Fields& f) {
  f("GameType", GameType)("GameInvitesToMe", GameInvitesToMe);
  f("GameInvitesFromMe", GameInvitesFromMe)("ActiveGames", ActiveGames);
  f("FinishedGames", FinishedGames);
}

// Both events are needed. A listing refresh keeps the existing models while the room ids stay the
// same, so a new state of a listed game arrives only through OnGameRefreshed.
void PvpGameService::Initialize() {
  System().OnGameListingRefreshed.Subscribe(*this, &PvpGameService::RefreshAllCache);
  System().OnGameRefreshed.Subscribe(*this, &PvpGameService::RefreshGameInCache);
}

ModelPtr PvpGameService::GetModel(const PvpGameListModelParameters* parameters) {
  if (!parameters) throw std::invalid_argument("PvpGameService needs the game type");
  // The game type alone is the key, so a later request with other descriptors still gets the model
  // built from the first ones.
  auto [entry, made] = _modelCache.try_emplace(parameters->GameType);
  if (made) {
    entry->second.ModelParameters = {parameters->GameType, parameters->GameInvitesToMe,
                                     parameters->GameInvitesFromMe, parameters->ActiveGames,
                                     parameters->FinishedGames};
    entry->second.GameListModel = std::make_shared<PvpGameListModel>();
  }
  // Runs for a cached entry too, so a repeated request returns the same model object with its
  // lists queried afresh.
  UpdateModelsInCacheEntry(entry->second);
  return entry->second.GameListModel;
}

void PvpGameService::UpdateModelsInCacheEntry(GameListCacheEntry& entry) {
  const std::vector<std::string> types = {entry.ModelParameters.GameType};
  UpdateGameModels(entry, GameStatus::InviteToPlayer, System().ListInvitesToMe(types));
  UpdateGameModels(entry, GameStatus::InviteFromPlayer, System().ListInvitesFromMe(types));
  UpdateGameModels(entry, GameStatus::Active, System().ListActiveGames(types));
  UpdateGameModels(entry, GameStatus::Finished, System().ListFinishedGames(types));
}

// Brings one of the four lists up to date. Models are rebuilt only when the sequence of room ids
// has changed; otherwise the same model objects stay in place for the screens that show them.
void PvpGameService::UpdateGameModels(GameListCacheEntry& entry, GameStatus status,
                                      const std::vector<PvpGamePtr>& games) {
  const ListParameters& parameters = entry.ModelParameters;
  const std::shared_ptr<ModelDescriptor>& descriptor =
      status == GameStatus::InviteToPlayer     ? parameters.GameInvitesToMe
      : status == GameStatus::InviteFromPlayer ? parameters.GameInvitesFromMe
      : status == GameStatus::Active           ? parameters.ActiveGames
                                               : parameters.FinishedGames;
  // The room ids joined in list order: rooms 7 and 9 give "7_9", and the same rooms in reverse
  // give "9_7", which counts as a change.
  std::string key;
  for (const PvpGamePtr& game : games) key += (key.empty() ? "" : "_") + game->GetRoomId();

  GameModelListCacheEntry& list = entry.GameModelListCache[status];
  // CacheKey starts without a value, which differs even from the empty key of an empty list, so
  // the first pass always enters here.
  if (list.CacheKey != key) {
    list.CacheKey = key;
    list.GameModels.clear();
    for (const PvpGamePtr& game : games) {
      // The descriptor is needed only once there is a game to show; an empty list passes without
      // one.
      PvpGameModelPtr model = descriptor ? descriptor->InstantiateAs<PvpGameModel>(game) : nullptr;
      if (!model) throw std::invalid_argument("A list of games needs a descriptor of a game model");
      list.GameModels.push_back(std::move(model));
    }
  }
  PvpGameListModel& model = *entry.GameListModel;
  switch (status) {
    case GameStatus::InviteToPlayer:
      model.InvitesToMe = list.GameModels;
      break;
    case GameStatus::InviteFromPlayer:
      model.InvitesFromMe = list.GameModels;
      break;
    case GameStatus::Active:
      model.ActiveGames = list.GameModels;
      break;
    case GameStatus::Finished:
      model.FinishedGames = list.GameModels;
      break;
  }
}

// The service's own event comes last, so its listeners find every cached entry already updated.
void PvpGameService::RefreshAllCache() {
  for (auto& [type, entry] : _modelCache) UpdateModelsInCacheEntry(entry);
  OnGameListingRefreshed.Raise();
}

// Matches by room id because each snapshot is a new object. All four lists are searched without
// stopping at the first hit. A model is never moved between lists here; that is left to the
// listing refresh.
void PvpGameService::RefreshGameInCache(const PvpGamePtr& game) {
  if (!game) return;
  for (auto& [type, entry] : _modelCache) {
    const PvpGameListModel& lists = *entry.GameListModel;
    for (const auto* list : {&lists.ActiveGames(), &lists.FinishedGames(), &lists.InvitesFromMe(),
                             &lists.InvitesToMe()}) {
      for (const PvpGameModelPtr& model : *list) {
        if (model->PvpGame() && model->PvpGame()->GetRoomId() == game->GetRoomId()) {
          // Set before Update, so that an Update which reads PvpGame sees the new snapshot and not
          // the previous one.
          model->PvpGame = game;
          model->Update(game);
        }
      }
    }
  }
}

void PvpGameService::AcceptGame(const PvpGamePtr& invite) {
  System().AcceptGame(invite).IgnoreFailure();
}

void PvpGameService::DeclineGame(const PvpGamePtr& invite) {
  System().DeclineGame(invite).IgnoreFailure();
}

void PvpGameService::InviteFriendToGame(std::int64_t friendId, InviteParameters inviteParameters) {
  System().InviteToGame(friendId, std::move(inviteParameters)).IgnoreFailure();
}

void PvpGameService::ResignGame(const PvpGamePtr& game) {
  System().ResignGame(game).IgnoreFailure();
}

void PvpGameService::SubmitGameUpdate(const PvpGamePtr& game, const GameUpdatePtr& gameUpdate) {
  System().UpdateGame(game, gameUpdate).IgnoreFailure();
}

void PvpGameService::RequestRandomOpponentGame(
    MatchmakingParameters matchmakingParameters,
    std::shared_ptr<MatchingResultModel> matchingResultModel) {
  // Copied first, because the parameters are moved into the call below and the type is still
  // needed for the lookup.
  const std::string type = matchmakingParameters.GameType;
  Task<PvpGamePtr> found = System().StartRandomOpponentGame(std::move(matchmakingParameters));
  const auto entry = _modelCache.find(type);
  // Without a cached entry there is no descriptor to build a pending model from, and without a
  // result model nowhere to put it. The search has already started and goes on; only its direct
  // report is given up.
  if (entry == _modelCache.end() || !matchingResultModel) {
    found.IgnoreFailure();
    return;
  }
  const std::shared_ptr<ModelDescriptor>& descriptor = entry->second.ModelParameters.ActiveGames;
  PvpGameModelPtr pending = descriptor ? descriptor->InstantiateAs<PvpGameModel>() : nullptr;
  if (!pending) throw std::invalid_argument("A list of games needs a descriptor of a game model");
  // Handed out before any game is found, so a screen can bind to it while the search runs. It is
  // separate from the models in the ActiveGames list, so RefreshGameInCache does not reach it.
  matchingResultModel->PendingGame = pending;
  found
      .Then(*this,
            [pending, matchingResultModel](const PvpGamePtr& game) {
              pending->PvpGame = game;
              pending->Update(game);
              // Set last, so that whoever reacts to HasGame finds the pending model filled. A
              // failed search leaves it as it was.
              matchingResultModel->HasGame = true;
            })
      .IgnoreFailure();
}

void PvpGameAction::Describe(Fields& f) {
  ControllerAction<>::Describe(f);
  f("PvpGameService", _service);
}

// Throws with the action's own type name when no service was wired, before any operation is sent.
PvpGameService& PvpGameAction::Service() const {
  return _service ? *_service : throw std::invalid_argument(TypeName() + " needs the pvp service");
}

// The returned task says nothing about the backend's answer: the service has already let the
// operation's own task go. The other actions here work in the same way.
Task<> AcceptGameAction::Execute(Context /*context*/) {
  Service().AcceptGame(_game.Value());
  return {};
}

Task<> DeclineGameAction::Execute(Context /*context*/) {
  Service().DeclineGame(_game.Value());
  return {};
}

Task<> ResignGameAction::Execute(Context /*context*/) {
  Service().ResignGame(_game.Value());
  return {};
}

void InviteFriendToGameAction::SetupPorts(ActionPortBuilder& ports) {
  _friendId = ports.CreateInput<std::int64_t>("FriendId");
  _inviteParameters = ports.CreateInput<InviteParameters>("InviteParameters");
}

Task<> InviteFriendToGameAction::Execute(Context /*context*/) {
  Service().InviteFriendToGame(_friendId.Value(), _inviteParameters.Value());
  return {};
}

void RequestRandomOpponentGameAction::SetupPorts(ActionPortBuilder& ports) {
  _matchmakingParameters = ports.CreateInput<MatchmakingParameters>("MatchmakingParameters");
  // The null default makes this input optional; the service then starts the search without
  // reporting its result to a model.
  _matchingResultModel =
      ports.CreateInput<std::shared_ptr<MatchingResultModel>>("MatchingResultModel", nullptr);
}

Task<> RequestRandomOpponentGameAction::Execute(Context /*context*/) {
  Service().RequestRandomOpponentGame(_matchmakingParameters.Value(), _matchingResultModel.Value());
  return {};
}

void SubmitGameUpdateAction::SetupPorts(ActionPortBuilder& ports) {
  _game = ports.CreateInput<PvpGamePtr>("Game");
  _gameUpdate = ports.CreateInput<GameUpdatePtr>("Game Update");
}

Task<> SubmitGameUpdateAction::Execute(Context /*context*/) {
  Service().SubmitGameUpdate(_game.Value(), _gameUpdate.Value());
  return {};
}

}  // namespace tessary::quenby
