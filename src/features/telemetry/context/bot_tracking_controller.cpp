#include "features/telemetry/context/bot_tracking_controller.h"

namespace tessary::telemetry {

std::string BotTrackingController::GetDifficultyDisplayReason() const {
  if (Settings().CachedIsHardLevel) return "BoardId";
  return Settings().CachedIsHardRandom ? "Random" : "Modifier";
}

std::vector<std::string> BotTrackingController::GetDifficultyComponents(int gameId) const {
  std::vector<std::string> names = Settings().CachedDifficultyComponents;
  if (_botScoreRandomModifierPerGame.contains(gameId)) names.emplace_back("BotScoreRandomModifier");
  return names;
}

std::vector<int> BotTrackingController::GetDifficultyComponentsAmounts(int gameId) const {
  std::vector<int> amounts = Settings().CachedDifficultyComponentsAmounts;
  const auto random = _botScoreRandomModifierPerGame.find(gameId);
  if (random != _botScoreRandomModifierPerGame.end()) amounts.push_back(random->second);
  return amounts;
}

}  // namespace tessary::telemetry
