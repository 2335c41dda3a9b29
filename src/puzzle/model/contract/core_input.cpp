/*
 * Answers two questions from one game's input: the running asynchronous game's id, and the
 * settings for the bot's next move. The bot version decides which half of the parameter struct is
 * filled, and the fields of the other half keep their defaults.
 */
#include "puzzle/model/contract/core_input.h"

#include "platform/core/random/random.h"

namespace tessary::puzzle {

std::optional<int> CoreInput::GetGameId() const {
  return AsyncGame ? std::optional(AsyncGame->Id) : std::nullopt;
}

// Bot A's two chances are drawn afresh on each call, so a caller that needs one consistent answer
// for a move keeps the returned struct.
BotMoveDifficultyParameters CoreInput::GetBotMoveDifficultyParameters(
    bool localPlayerUsedAllTiles) const {
  tessary::DifficultySettings& settings = *DifficultySettings;
  if (settings.BotVersion == settings.kBotVersionB) {
    // A local copy, so moving the chances out leaves the settings' own table intact for later
    // turns.
    BotProfile profile = settings.GetBotProfile(GameIndex);
    return {.BotVersion = settings.BotVersion,
            .NumTilesChances = std::move(profile.NumTilesChances),
            .EndGameIfPossible = profile.EndsGameIfPossible,
            .NeighbourConceptStrength = settings.NeighbourConceptStrength};
  }
  return {.BotVersion = settings.BotVersion,
          .DifficultyModifier = settings.GetTotalDifficultyModifier(
              GameIndex, BoostersAtStartOfLevel, localPlayerUsedAllTiles, Streak),
          .UseMultipliers = Random::Shared().Chance(settings.ChanceUseMultipliers),
          .UseAllLetters = Random::Shared().Chance(settings.ChanceUseAllLetters),
          .ShowIncorrectLetters = settings.BotsCanPlaceIncorrectLetters,
          .RandomnessCurve = settings.RandomnessCurve,
          .RandomnessStrength = settings.RandomnessStrength,
          .EndGameIfPossibleBotA = settings.EndGameIfPossibleBotA,
          .LetPlayerEndGameIfPossibleBotA = settings.LetPlayerEndGameIfPossibleBotA,
          .CanEndGameIfPossibleBotA = !LevelOverride || LevelOverride->BotCanEndGame};
}

}  // namespace tessary::puzzle
