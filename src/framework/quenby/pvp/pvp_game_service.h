// Player-versus-player games for screens: per game type, a model of four lists (invitations to and
// from the player, games under way and games over), kept up to date by the game system's events,
// and the actions that invite, accept, decline, resign, play and find a random opponent.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/quenby/actions/action.h"
#include "framework/quenby/models/model.h"
#include "framework/quenby/models/model_descriptor.h"
#include "framework/quenby/pvp/pvp_game_system.h"
#include "framework/quenby/services/service_base.h"

namespace tessary::quenby {

// The class is named by a list's descriptor, and shows what it likes of the game.
class PvpGameModel : public Model, public IUpdateableModel<PvpGamePtr> {
 public:
  void UpdateModel(const PvpGamePtr& game) override {
    PvpGame = game;
    Update(game);
  }
  virtual void Update(const PvpGamePtr& game) = 0;

  Observable<PvpGamePtr> PvpGame{*this, "PvpGame"};
};
using PvpGameModelPtr = std::shared_ptr<PvpGameModel>;

class PvpGameListModel final : public Model {
 public:
  Observable<std::vector<PvpGameModelPtr>> InvitesToMe{*this, "InvitesToMe"};
  Observable<std::vector<PvpGameModelPtr>> InvitesFromMe{*this, "InvitesFromMe"};
  Observable<std::vector<PvpGameModelPtr>> ActiveGames{*this, "ActiveGames"};
  Observable<std::vector<PvpGameModelPtr>> FinishedGames{*this, "FinishedGames"};
};

// What a random-opponent request found; a screen that reuses one resets HasGame itself.
class MatchingResultModel final : public Model {
 public:
  Observable<bool> HasGame{*this, "HasGame"};
  Observable<PvpGameModelPtr> PendingGame{*this, "PendingGame"};
};

class PvpGameListModelParameters final : public IModelParameters {
 public:
  void Describe(Fields& f) override;

  std::string GameType;
  // The model of one game of each list.
  std::shared_ptr<ModelDescriptor> GameInvitesToMe, GameInvitesFromMe, ActiveGames, FinishedGames;
};

class PvpGameService final
    : public SystemService<IPvpGameSystem, DataService<PvpGameListModelParameters>> {
 public:
  // One list model per game type, made with the parameters of its first request.
  ModelPtr GetModel(const PvpGameListModelParameters* parameters) override;

  // These pass on to the game system and leave its answer to the refreshes.
  void AcceptGame(const PvpGamePtr& invite);
  void DeclineGame(const PvpGamePtr& invite);
  void InviteFriendToGame(std::int64_t friendId, InviteParameters inviteParameters);
  void ResignGame(const PvpGamePtr& game);
  void SubmitGameUpdate(const PvpGamePtr& game, const GameUpdatePtr& gameUpdate);
  void RequestRandomOpponentGame(MatchmakingParameters matchmakingParameters,
                                 std::shared_ptr<MatchingResultModel> matchingResultModel);

  Event<> OnGameListingRefreshed;

 private:
  struct GameModelListCacheEntry {
    std::vector<PvpGameModelPtr> GameModels;
    std::optional<std::string> CacheKey;
  };
  // The parameters of the first request.
  struct ListParameters {
    std::string GameType;
    std::shared_ptr<ModelDescriptor> GameInvitesToMe, GameInvitesFromMe, ActiveGames, FinishedGames;
  };
  struct GameListCacheEntry {
    ListParameters ModelParameters;
    std::shared_ptr<PvpGameListModel> GameListModel;
    std::map<GameStatus, GameModelListCacheEntry> GameModelListCache;
  };

  void Initialize() override;
  void UpdateModelsInCacheEntry(GameListCacheEntry& entry);
  void UpdateGameModels(GameListCacheEntry& entry, GameStatus status,
                        const std::vector<PvpGamePtr>& games);
  void RefreshAllCache();
  void RefreshGameInCache(const PvpGamePtr& game);

  std::map<std::string, GameListCacheEntry> _modelCache;
};

// The actions run their effect and end at once; the lists show the outcome when they refresh.
class PvpGameAction : public ControllerAction<> {
 public:
  void Describe(Fields& f) override;

 protected:
  PvpGameService& Service() const;

 private:
  std::shared_ptr<PvpGameService> _service;
};

class AcceptGameAction final : public PvpGameAction {
  void SetupPorts(ActionPortBuilder& ports) override {
    _game = ports.CreateInput<PvpGamePtr>("Game");
  }
  Task<> Execute(Context context) override;
  Input<PvpGamePtr> _game;
};

class DeclineGameAction final : public PvpGameAction {
  void SetupPorts(ActionPortBuilder& ports) override {
    _game = ports.CreateInput<PvpGamePtr>("Game");
  }
  Task<> Execute(Context context) override;
  Input<PvpGamePtr> _game;
};

class ResignGameAction final : public PvpGameAction {
  void SetupPorts(ActionPortBuilder& ports) override {
    _game = ports.CreateInput<PvpGamePtr>("Game");
  }
  Task<> Execute(Context context) override;
  Input<PvpGamePtr> _game;
};

class InviteFriendToGameAction final : public PvpGameAction {
  void SetupPorts(ActionPortBuilder& ports) override;
  Task<> Execute(Context context) override;
  Input<std::int64_t> _friendId;
  Input<InviteParameters> _inviteParameters;
};

class RequestRandomOpponentGameAction final : public PvpGameAction {
  void SetupPorts(ActionPortBuilder& ports) override;
  Task<> Execute(Context context) override;
  Input<MatchmakingParameters> _matchmakingParameters;
  Input<std::shared_ptr<MatchingResultModel>> _matchingResultModel;
};

class SubmitGameUpdateAction final : public PvpGameAction {
  void SetupPorts(ActionPortBuilder& ports) override;
  Task<> Execute(Context context) override;
  Input<PvpGamePtr> _game;
  Input<GameUpdatePtr> _gameUpdate;
};

}  // namespace tessary::quenby
