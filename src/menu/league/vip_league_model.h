// The league that takes over when the renovation runs out: for a few days the player's wins count
// against simulated players, and the final place earns a prize. It runs on the device alone, and
// all of it is one record of the meta progression document.
#pragma once

#include "menu/league/leaderboard_bot_controller.h"
#include "menu/league/vip_league_ranking.h"
#include "platform/engine/scene/scene_object.h"

namespace tessary {
namespace vantor {
class UserMethods;
}
class MetaProgressionUserStateModel;
class UserStateController;
}  // namespace tessary

namespace tessary::menu {

class SimpleMetaController;

class VipLeagueModel final : public Owner, public ICollectionMessagesReceiver {
 public:
  VipLeagueModel(const VipLeagueDataConfig& dataConfig, const VipLeagueConfig& config,
                 MetaProgressionUserStateModel& metaUserState,
                 UserStateController& userStateController, const AvatarConfig& avatarConfig,
                 vantor::UserMethods& userMethods,
                 ICollectionMessagesController& collectionMessages,
                 const OpponentDataApplicationSetting& opponents,
                 const SimpleMetaController& simpleMeta);

  // False while the simple meta is on, and then so are the next two.
  bool LeagueFeatureEnabled() const { return _leagueFeatureEnabled; }
  // Running, or ended and not yet claimed.
  bool ActiveLeagueExists() const;
  bool HasLeagueEnded() const;
  // Throws without a league.
  DateTime GetLeagueEndDate() const;

  void TryCreateNewLeague();
  // Lets the bots play up to now, and ranks everyone.
  void UpdateData();
  void EndLeague();
  // Sends the document to the server at once.
  void Save();

  // The ranking, as of the last UpdateData.
  const std::vector<VipLeagueCellData>& GetCells() const { return _cellDataList; }
  const VipLeagueCellData& GetPlayerCellData() const;
  int GetPlayerPositionIndex(bool recalculate);
  const std::vector<KeyAmountPair>& GetRewardsForPlayerPos() const {
    return GetPlayerCellData().Rewards;
  }
  bool HasPlayerRewards() const { return !GetRewardsForPlayerPos().empty(); }

  // This build lacks the next area. Ignored while there is a league.
  void SetIsLocalForceUpdate(bool isForceUpdate);
  // Where won points fly to.
  void RegisterButtonTarget(SceneObject& button) { _vipLeagueButton = button; }
  void ToggleMusic(bool on) { ToggleMusicRequested.Raise(on); }
  void EndFlowComplete() { OnEndFlowComplete.Raise(); }

  std::vector<CollectionMessageReceiverData> FilterCollectionMessagesToReceive(
      const std::vector<CollectionMessage>& messages) override;
  Task<> AllocateCollectionMessages(CollectionMessageReceiverData data) override;

  // Keeps the update popup from opening in the middle of a claim.
  bool IsDoingRewardFlow = false;

  Event<int> OnRankUpdated;  // The player's index, from 0.
  Event<> OnLocalForceUpdate;
  Event<bool> ToggleMusicRequested;
  Event<> OnEndFlowComplete;

 private:
  bool IsRunning() const { return ActiveLeagueExists() && !HasLeagueEnded(); }
  void SimulateBotGames(const VipLeagueData& league);
  void UpdateCellDataList(int playerPoints);

  const VipLeagueDataConfig& _dataConfig;
  const VipLeagueConfig& _config;
  MetaProgressionUserStateModel& _metaUserState;
  UserStateController& _userStateController;
  const AvatarConfig& _avatarConfig;
  vantor::UserMethods& _userMethods;
  const OpponentDataApplicationSetting& _opponents;
  const bool _leagueFeatureEnabled;

  LeaderboardBotController _botController{0, std::numeric_limits<int>::max()};
  std::vector<VipLeagueCellData> _cellDataList;
  int _playerIndex = 0;
  Handle<SceneObject> _vipLeagueButton;
};

}  // namespace tessary::menu
