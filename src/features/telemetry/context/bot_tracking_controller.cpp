/*
 * Answers analytics from the running game's cached difficulty settings, read anew on each call,
 * and adds the bot's random modifier recorded for the game asked about.
 */
#include "features/telemetry/context/bot_tracking_controller.h"

namespace tessary::telemetry {

using DifficultyLevels = BotTrackingController::BotAnalytics::DifficultyLevels;
using DisplayReason = BotTrackingController::BotAnalytics::DisplayReason;

std::string BotTrackingController::GetDifficultyDisplay() const {
  return EnumName(Settings().CachedIsHardBot ? DifficultyLevels::Hard : DifficultyLevels::Easy);
}

std::string BotTrackingController::GetDifficultyDisplayReason() const {
  if (Settings().CachedIsHardLevel) return EnumName(DisplayReason::BoardId);
  // Reached only when the board is not hard; without a hard draw either, the modifier is the
  // reason.
  if (!Settings().CachedIsHardRandom) return EnumName(DisplayReason::Modifier);
  _botAnalytics.DifficultyDisplayReason = EnumName(DisplayReason::Random);
  return _botAnalytics.DifficultyDisplayReason;
}

std::vector<std::string> BotTrackingController::GetDifficultyComponents(int gameId) const {
  std::vector<std::string> names = Settings().CachedDifficultyComponents;
  // GetDifficultyComponentsAmounts makes the same test on the same map, so name and amount are
  // added together and the lists stay parallel.
  if (_botScoreRandomModifierPerGame.contains(gameId)) names.emplace_back("BotScoreRandomModifier");
  return names;
}

std::vector<int> BotTrackingController::GetDifficultyComponentsAmounts(int gameId) const {
  std::vector<int> amounts = Settings().CachedDifficultyComponentsAmounts;
  const auto random = _botScoreRandomModifierPerGame.find(gameId);
  // A recorded modifier of 0 is still added, because presence in the map decides, not the amount.
  if (random != _botScoreRandomModifierPerGame.end()) amounts.push_back(random->second);
  return amounts;
}

}  // namespace tessary::telemetry
