/*
 * Keeps one league record in the meta user state and turns it into a ranked table of bots and the
 * player. UpdateData is the centre: it copies the record, lets the bots play up to the present,
 * rebuilds and ranks the rows, then saves unless the table was empty before. Creating a league
 * ends in UpdateData, and so does each won-game message, after its points are added. EndLeague
 * empties the rows, the bot profiles and the record together, so that a new league can start.
 */
#include "menu/league/vip_league_model.h"

#include "app/shell/opponents/avatar_config.h"
#include "app/shell/time/time_utility.h"
#include "app/shell/user_state/meta_progression_user_state.h"
#include "app/shell/user_state/user_state_controller.h"
#include "backend/services/user/user_methods.h"
#include "menu/simple_meta/simple_meta_controller.h"
#include "platform/core/files/preferences.h"
#include "platform/core/log/log.h"
#include "platform/engine/draw/screen.h"
#include "platform/engine/terms/terms.h"

namespace tessary::menu {
namespace {

constexpr std::string_view kCollectionMessageKey = "GameWon";
constexpr int kEndHourUtc = 21;

// Takes any number type because the record holds its start and end as double but its last bot
// update as an integer.
DateTime GetDateTimeFromMillis(auto millis) {
  return DateTime::FromUnixMilliseconds(static_cast<std::int64_t>(millis));
}

}  // namespace

VipLeagueModel::VipLeagueModel(const VipLeagueDataConfig& dataConfig, const VipLeagueConfig& config,
                               MetaProgressionUserStateModel& metaUserState,
                               UserStateController& userStateController,
                               const AvatarConfig& avatarConfig, vantor::UserMethods& userMethods,
                               ICollectionMessagesController& collectionMessages,
                               const OpponentDataApplicationSetting& opponents,
                               const SimpleMetaController& simpleMeta)
    : _dataConfig(dataConfig),
      _config(config),
      _metaUserState(metaUserState),
      _userStateController(userStateController),
      _avatarConfig(avatarConfig),
      _userMethods(userMethods),
      _opponents(opponents),
      _leagueFeatureEnabled(!simpleMeta.SimpleMetaEnabled()) {
  // With the feature off the model never registers, so no message reaches it.
  if (_leagueFeatureEnabled) collectionMessages.RegisterReceiver(*this, true, 0);
}

bool VipLeagueModel::ActiveLeagueExists() const {
  return _leagueFeatureEnabled && _metaUserState.VipLeagueData().has_value();
}

bool VipLeagueModel::HasLeagueEnded() const {
  // The existence check must come first, since GetLeagueEndDate throws without a record. At the
  // exact end time the league still counts as running.
  return ActiveLeagueExists() && TimeUtility::GetCurrentServerTime() > GetLeagueEndDate();
}

DateTime VipLeagueModel::GetLeagueEndDate() const {
  return GetDateTimeFromMillis(_metaUserState.VipLeagueData().value().EndTimeMillis);
}

void VipLeagueModel::TryCreateNewLeague() {
  // A league that has ended but was not claimed also blocks a new one, until EndLeague removes the
  // record.
  if (!_leagueFeatureEnabled || ActiveLeagueExists()) return;
  const VipLeagueSettingData& settings = _config.Settings();
  // In whole milliseconds, as it is stored: it seeds the bots.
  const std::int64_t startMillis = TimeUtility::GetCurrentServerTime().ToUnixMilliseconds();
  const DateTime start = GetDateTimeFromMillis(startMillis);
  // The end falls at 21:00 on the last day, whatever the hour of the start. With DurationDays 3, a
  // start on the 10th at 15:30 becomes the 13th at 15:30, is cut to midnight and then moved to the
  // 13th at 21:00. The real length thus varies with the hour of the start.
  const DateTime end = start.AddDays(settings.DurationDays).Date().AddHours(kEndHourUtc);
  // The bots fill all the places but one, which is the player's: 20 participants mean 19 bots.
  _metaUserState.SetCurrentVipLeagueData(VipLeagueData{
      .StartTimeMillis = static_cast<double>(startMillis),
      .EndTimeMillis = static_cast<double>(end.ToUnixMilliseconds()),
      .BotDataList = LeaderboardBotController::GenerateInitialBotData(
          settings.ParticipantCountIncludingPlayer - 1, start, _opponents.GetOpponents()),
      .LastBotUpdateMillis = startMillis});
  // The player has a place from the start, which the game's events report.
  UpdateData();
}

void VipLeagueModel::UpdateData() {
  const std::optional<VipLeagueData> league = _metaUserState.VipLeagueData();
  if (!league) return Log::Info("No vip league data found, won't update data.");
  // The rows are empty after construction and after EndLeague. The first ranking after either is
  // not saved here; later ones are.
  const bool isFirstUpdate = _cellDataList.empty();
  SimulateBotGames(*league);
  UpdateCellDataList(league->NumLeaguePointsEarned);
  if (!isFirstUpdate) Save();
}

void VipLeagueModel::SimulateBotGames(const VipLeagueData& league) {
  const VipLeagueSettingData& settings = _config.Settings();
  const DateTime now = TimeUtility::GetCurrentServerTime();
  // No bot has played past the end, however much later the last update was.
  const DateTime end = GetDateTimeFromMillis(league.EndTimeMillis);
  // The last update is capped at the end because the time stored below is not. If the league ends
  // at 21:00 and an update runs at 23:00, the bots play to 21:00 but 23:00 is stored; the next
  // update then passes 21:00 as both the last update and the target.
  _botController.TryCreateBotProfiles(
      [this](std::string_view id) { return _opponents.GetOpponentById(id); },
      GetDateTimeFromMillis(league.StartTimeMillis),
      std::min(GetDateTimeFromMillis(league.LastBotUpdateMillis), end), league.BotDataList,
      {settings.MinBotGamesPerDay, settings.MaxBotGamesPerDay, settings.CurveSkewness});
  _metaUserState.UpdateBotDataList(_botController.SimulateBotData(std::min(now, end)));
  _metaUserState.SetVipLastUpdateMillis(now.ToUnixMilliseconds());
}

void VipLeagueModel::UpdateCellDataList(int playerPoints) {
  _cellDataList.clear();
  for (const LeaderboardBotProfileModel& bot : _botController.BotProfiles()) {
    _cellDataList.push_back({.Id = bot.BotData.Id,
                             .Name = bot.Name,
                             .AvatarSprite = bot.AvatarSprite,
                             .GamesPlayed = bot.BotData.GamesTotal});
  }
  // The player's league points go in the same field as a bot's total of games, so that Rank
  // compares them directly.
  _cellDataList.push_back(
      {.Id = "player",
       .Name = Terms::Current().Translate("vip_league_you"),
       .AvatarSprite = _avatarConfig.GetAvatar(_userMethods.CorePlayerData().GetAvatarId()),
       .IsPlayer = true,
       .GamesPlayed = playerPoints});
  Rank(_cellDataList, _config.Settings().Rewards);

  // The search cannot fail, as the player's row was added just above. With scores 9, 7, 7 and 4
  // and the player on 7, the position is 2 and the index 1.
  const int position = std::ranges::find_if(_cellDataList, &VipLeagueCellData::IsPlayer)->Position;
  _playerIndex = position - 1;  // The player heads a shared position.
  _metaUserState.SetCurrentPosition(position);
  // Raised last, so that handlers already find the new rows, index and position.
  OnRankUpdated.Raise(_playerIndex);
}

void VipLeagueModel::EndLeague() {
  if (!_leagueFeatureEnabled) return;
  // Besides dropping the old table, this makes the next UpdateData count as a first one. Save is
  // not called here.
  _cellDataList.clear();
  _botController.DropBotProfiles();
  _metaUserState.SetCurrentVipLeagueData(std::nullopt);
}

void VipLeagueModel::Save() { _userStateController.WritePlayerUserState(_metaUserState, true); }

const VipLeagueCellData& VipLeagueModel::GetPlayerCellData() const {
  // Throws std::out_of_range while there are no rows, that is before the first UpdateData and
  // after EndLeague.
  return _cellDataList.at(static_cast<std::size_t>(_playerIndex));
}

int VipLeagueModel::GetPlayerPositionIndex(bool recalculate) {
  // This can save and raises OnRankUpdated, so a handler of that event has to pass false or it
  // would call itself without end.
  if (recalculate) UpdateData();
  return _playerIndex;
}

void VipLeagueModel::SetIsLocalForceUpdate(bool isForceUpdate) {
  if (ActiveLeagueExists()) return;
  Preferences::Shared().SetBool("LocalForceUpdate", isForceUpdate);
  // During a reward flow the preference is still written; only the event is held back.
  if (isForceUpdate && !IsDoingRewardFlow) OnLocalForceUpdate.Raise();
}

std::vector<CollectionMessageReceiverData> VipLeagueModel::FilterCollectionMessagesToReceive(
    const std::vector<CollectionMessage>& messages) {
  if (!IsRunning()) return {};
  const Vec2 target = _vipLeagueButton ? _vipLeagueButton->GetTransform().WorldRect().Center()
                                       : Screen::Bounds().Center();
  std::vector<CollectionMessageReceiverData> received;
  for (const CollectionMessage& message : messages) {
    // Messages with another key are left out of the result, and each match gets an entry of its
    // own.
    if (message.Key != kCollectionMessageKey) continue;
    received.push_back({.AnimationTargetPosition = {target, 0},
                        .CollectionMessages = {message},
                        .DefinitionOverrides = _dataConfig.CollectionMessageDefinitionOverrides});
  }
  return received;
}

Task<> VipLeagueModel::AllocateCollectionMessages(CollectionMessageReceiverData data) {
  // Checked again because the league may have ended since the messages were filtered; their points
  // then no longer count.
  if (!IsRunning()) return {};
  for (const CollectionMessage& message : data.CollectionMessages) {
    // The points must be added before UpdateData, which reads them from the record.
    _metaUserState.AddVipPointsEarned(message.Amount);
    UpdateData();
  }
  return {};
}

}  // namespace tessary::menu
