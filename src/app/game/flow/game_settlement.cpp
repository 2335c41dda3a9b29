/*
 * Turns the result of a finished game into stored progress, experience, statistics and the figures
 * for the game-over screen. Settle drives the private steps in a fixed order: experience goes
 * first, then the progression is moved on and saved, and the statistics, rewards and level counts
 * are read from that updated progression. PublishCollectionMessages does not take part in this; it
 * works from the last result in the puzzle's output and from rewards handed to it.
 * ClearCurrentGame only clears and saves the progression.
 */
#include "app/game/flow/game_settlement.h"

#include "app/game/collection/collection_messages.h"
#include "app/game/flow/game_rewards.h"
#include "app/game/flow/meta_layer.h"
#include "app/meta/player_level/player_level_progression_model.h"
#include "app/meta/quests/quest_objective_tracker.h"
#include "app/shell/currencies/currency_models.h"
#include "app/shell/statistics/statistics_system.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "app/shell/user_state/meta_progression_user_state.h"
#include "app/shell/user_state/user_state_controller.h"
#include "platform/core/events/message_bus.h"
#include "platform/core/math/rounding.h"
#include "puzzle/model/contract/core_input.h"
#include "puzzle/model/contract/core_output.h"
#include "puzzle/model/settings/application_settings.h"

namespace tessary {

// Only references are kept, so everything passed in must outlive this object.
GameSettlement::GameSettlement(puzzle::CoreInput& coreInput, puzzle::CoreOutput& coreOutput,
                               PreGameData& preGameData, MetaLayer& metaLayer,
                               CoreMetaProgressionUserStateModel& progression,
                               MetaProgressionUserStateModel& metaProgression,
                               UserStateController& userState,
                               puzzle::CoreGameApplicationSetting& coreGameSetting,
                               PlayerProgressionApplicationSetting& levelSetting,
                               PlayerLevelProgressionModel& playerLevel, CoinCurrencyModel& coins,
                               vantor::ICommonMethods& commonMethods,
                               TessaryStatisticsSystem& statistics,
                               TessaryQuestObjectiveTrackerSystem& objectives, MessageBus& bus)
    : _coreInput(coreInput),
      _coreOutput(coreOutput),
      _preGameData(preGameData),
      _metaLayer(metaLayer),
      _progression(progression),
      _metaProgression(metaProgression),
      _userState(userState),
      _coreGameSetting(coreGameSetting),
      _levelSetting(levelSetting),
      _playerLevel(playerLevel),
      _coins(coins),
      _commonMethods(commonMethods),
      _statistics(statistics),
      _objectives(objectives),
      _bus(bus) {}

GameOverScreenData GameSettlement::Settle(const GameResultData& resultData) {
  if (resultData.DidWin()) _objectives.UpdateObjective(TessaryQuestObjectiveTypes::Type::win_game);
  const int experience = PublishExperienceGained(resultData);
  // Must come before the steps below: the statistics, the won count, the level index and the
  // keyring check all read the progression, and would otherwise describe the state before this
  // game.
  _progression.LevelCompleted(resultData, _coreGameSetting.Settings().RepeatLevelAfterLoss);
  _userState.WritePlayerUserState(_progression, true);
  UpdatePlayerStatistics(resultData);

  // Read once after the level is booked. With 3 won levels the screen gets 3 as the current index
  // and 2 as the previous one.
  const int won = _progression.WonLevels();
  return {
      .LocalPlayerScore = resultData.Score,
      .OpponentScore = resultData.OpponentScore,
      .Rewards = CalculateRewards(resultData.Score),
      .OpponentData = _coreInput.OpponentData,
      .GameOverStats = {.HighestRoundScore = resultData.BestRoundScore,
                        .TilesPlayed = resultData.TilesPlayed,
                        .MultipliersUsed = resultData.MultipliersPlayed,
                        .WordsCompleted = resultData.WordsCompleted},
      .UnlockMetaData = {.Unlocked = _metaLayer.IsMetaUnlocked(),
                         .CurrentLevelIndex = won,
                         .PreviousLevelIndex = won - 1,
                         .MetaUnlocksAtLevel = _metaLayer.MetaUnlockLevel(),
                         .SimpleMeta = _metaLayer.UsesSimpleMeta()},
      .BoardId = resultData.BoardId,
      .XpEarned = experience,
      .WonLevels = won,
      .BoardLevelIndex = _progression.LevelIndex(),
      .Forfeited = resultData.GameFinishReason == GameFinishReason::Forfeit,
  };
}

void GameSettlement::PublishCollectionMessages(const std::vector<KeyAmountPair>& rewards) {
  // The win and the counts come from the puzzle's output, not from the data given to Settle, so
  // the output must still hold the game that these rewards belong to.
  if (!_coreOutput.DidWin() || !_metaLayer.IsMetaUnlocked()) return;
  const GameResultData& result = _coreOutput.LastResult();
  // Built from the same tier and keyring as the rewards, so the messages and the payout use one
  // multiplier.
  const int multiplier = GameRewards::GetMultiplier(TierReward(), _progression.IsKeyringActive());
  // Amounts travel as 64-bit numbers and are narrowed only here, where the message is made.
  const auto publish = [&](std::string key, std::int64_t amount) {
    _bus.Publish(CollectionMessage{std::move(key), SaturatingCast<int>(amount), multiplier});
  };
  // Widened before the multiplication, so the product cannot overflow an int: 40 tiles at
  // multiplier 2 are published as 80. The two multiplier counts below go out as they are.
  publish("TilesPlayed", std::int64_t{result.TilesPlayed} * multiplier);
  publish("MultipliersUsed", result.MultipliersPlayed);
  publish("MultipliersValueUsed", result.MultipliersPlayedValue);
  // A win counts as many times as the multiplier says, so at multiplier 2 it is published as 2.
  publish("GameWon", multiplier);
  // The key is the currency's with a suffix, so "Coin" becomes "CoinWon". The amount is passed on
  // as given, with no further multiplication.
  for (const KeyAmountPair& reward : rewards) publish(reward.Key + "Won", reward.Amount);
}

void GameSettlement::ClearCurrentGame() {
  // Cleared before the write, or the stored state would still hold the game.
  _progression.ClearCurrentGame();
  _userState.WritePlayerUserState(_progression, false);
}

int GameSettlement::PublishExperienceGained(const GameResultData& resultData) {
  const PlayerProgressionData& ladder = _levelSetting.Settings();
  const int earned =
      resultData.DidWin() ? ladder.CompletedGameExperienceWin : ladder.CompletedGameExperienceLose;
  // The clamp comes before the add, and one figure is then added, published and returned. If a win
  // earns 50 and the clamp leaves 20, the screen shows 20. With the ladder disabled the figure is
  // 0, and the message still goes out.
  const int amount = ladder.Enabled ? _playerLevel.ClampExperienceToGain(earned) : 0;
  _playerLevel.AddExperience(amount);
  _bus.Publish(
      CollectionMessage{std::string(PlayerLevelProgressionModel::kCollectionMessageKey), amount});
  return amount;
}

PreGameReward GameSettlement::TierReward() const {
  // Without a tier, a default reward stands in, so callers need no check of their own.
  return _preGameData.TierData ? _preGameData.TierData->Reward : PreGameReward();
}

// Coins buy nothing but renovation, so a game never gives more than the rest of that costs.
std::vector<KeyAmountPair> GameSettlement::CalculateRewards(int score) const {
  // Worked out in full first, because the coins in it are needed to find the limit.
  auto rewards = GameRewards::CalculateRewards(TierReward(), score, _progression.IsKeyringActive());
  const std::int64_t coins = _coins.GetAmount();
  // The query is given the balance as it would be with the full reward, while the limit below
  // starts from the balance held now.
  const std::int64_t needed = _metaProgression.CoinAmountToCompleteRemainingContent(
      _commonMethods, coins + GameRewards::CoinsIn(rewards));
  // The reward is not in the balance yet, so the difference is the room left: needed 120 with 100
  // held gives a limit of 20. Before the menu is unlocked the limit is 0, which removes the coins.
  GameRewards::AdjustCoinReward(rewards, _metaLayer.IsMetaUnlocked() ? needed - coins : 0);
  return rewards;
}

void GameSettlement::UpdatePlayerStatistics(const GameResultData& resultData) {
  const bool won = resultData.DidWin();
  const auto entry = [](int value) { return vantor::StatisticEntry::Create(value); };
  _statistics.CreateAndCommitTransaction<PlayerGameStatsTransaction>([&](auto& stats) {
    stats.Wins = entry(_progression.WonLevels());
    // Losses are not read directly but derived: 10 played and 7 won give 3.
    stats.Losses = entry(_progression.PlayedLevels() - _progression.WonLevels());
    // A bool becomes 1 or 0 here, as it does in the other entries made from a yes or no.
    stats.WinStreak = entry(won);
    stats.TilesPlayed = entry(resultData.TilesPlayed);
    stats.MultipliersPlayed = entry(resultData.MultipliersPlayed);
    stats.MultipliersPlayedValue = entry(resultData.MultipliersPlayedValue);
    // The same figure as in the entry above; nothing is compared with earlier games here.
    stats.HighestMultipliersPlayedValue = entry(resultData.MultipliersPlayedValue);
    stats.HighestRoundScore = entry(resultData.BestRoundScore);
    stats.HighestGameScore = entry(resultData.Score);
    // The input holds the streak from before this game, so the win is added here: 4 becomes 5
    // after a win and stays 4 after a loss.
    stats.LongestWinStreak = entry(_coreInput.CurrentWinStreak + won);
    // At most one of the two hard entries is 1, and both are 0 against an ordinary opponent.
    stats.HardWins = entry(resultData.HardBot && won);
    stats.HardLosses = entry(resultData.HardBot && !won);
    stats.RoundStreak = entry(resultData.CurrentRoundStreak);
    stats.LongestRoundStreak = entry(resultData.CurrentRoundStreak);
    stats.PerfectGames = entry(resultData.PerfectGame);
    stats.WordsCompleted = entry(resultData.WordsCompleted);
  });
}

}  // namespace tessary
