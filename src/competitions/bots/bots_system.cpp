#include "competitions/bots/bots_system.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "competitions/utilities/random_utilities.h"
#include "platform/core/data/json.h"

namespace tessary::competitions {

IBotsDatabase::Entry ScriptableBotsDatabase::BotAt(int index) const {
  const BotEntry& bot = _bots.at(static_cast<std::size_t>(index));
  return {bot.username, bot.avatarId, bot.avatarUrl};
}

float BotsScoringCalculator::FindFirstTimeForScore(std::int64_t score, float time,
                                                   const IScoreCurve& curve) {
  if (time == 0.0f) return 0.0f;
  float low = 0.0f, high = time, answer = time;
  for (int i = 0; i < 21 && low != high; ++i) {
    const float mid = (low + high) * 0.5f;
    const std::int64_t at = curve.GetScore(mid);
    if (at == score) answer = mid;
    if (at < score) {
      low = mid;
    } else {
      high = mid;
    }
  }
  return answer;
}

std::vector<Score> BotsScoringCalculator::CalculateScores(const BotsConfiguration& configuration,
                                                          const CompetitionDefinition& definition,
                                                          float scoreFactor, SeededRandom& random,
                                                          DateTime now) {
  const double length = (definition.EndTimeUtc - definition.StartTimeUtc).TotalMinutes();
  const double elapsed = (now - definition.StartTimeUtc).TotalMinutes();
  const float t = std::clamp(static_cast<float>(length > 0 ? elapsed / length : 1.0), 0.0f, 1.0f);
  std::vector<Score> scores;
  for (const BotTemplate& botTemplate : configuration.BotTemplates()) {
    const std::int64_t base = botTemplate.ScoreCurve->GetScore(t);
    const int v =
        static_cast<int>(std::nearbyint(static_cast<float>(configuration.ScoreVariation()) * t));
    const DateTime timestamp =
        definition.StartTimeUtc +
        TimeSpan::FromMinutes(length * FindFirstTimeForScore(base, t, *botTemplate.ScoreCurve));
    for (int i = 0; i < botTemplate.TotalBots; ++i) {
      const int r = v == 0 ? 0 : RandomUtilities::Next(random, -v, v);
      const float product = static_cast<float>(base + r) * scoreFactor;
      const std::int64_t value = std::isfinite(product)
                                     ? std::max<std::int64_t>(0, static_cast<std::int64_t>(product))
                                     : 0;
      scores.push_back({value, timestamp});
    }
  }
  return scores;
}

void BotsSystem::UpdateBots(const BotsConfiguration& configuration, Leaderboard& leaderboard,
                            const CompetitionDefinition& definition, float scoreFactor) {
  const int total = configuration.TotalBots();
  if (total < 1) return;
  if (_botsDatabase.TotalBots() < total)
    throw std::invalid_argument(
        fmt::format("Requires {} bots, but only {} is provided in the BotsDatabase.", total,
                    _botsDatabase.TotalBots()));
  std::vector<ParticipantPtr> oldBots;
  for (const ParticipantPtr& participant : leaderboard.Participants()) {
    if (participant->Id() < 0) oldBots.push_back(participant);
  }
  leaderboard.Remove(oldBots);

  const std::int32_t seed = RandomUtilities::StableHash(definition.Id);
  SeededRandom picking(seed);
  std::vector<std::shared_ptr<UserParticipant>> bots;
  for (const int index :
       RandomUtilities::SelectRandomIndices(_botsDatabase.TotalBots(), total, picking)) {
    const IBotsDatabase::Entry entry = _botsDatabase.BotAt(index);
    bots.push_back(std::make_shared<UserParticipant>(
        Score::Default(),
        UserData{-1 - index, entry.Username, "", "", entry.AvatarId, entry.AvatarUrl, "", ""},
        UserParticipantState::DefaultState()));
  }
  const DateTime now = _serverTimeProvider.CurrentServerTimeUtc();
  SeededRandom scoring(seed ^ static_cast<std::int32_t>(now.Ticks() / TimeSpan::kTicksPerSecond));
  const std::vector<Score> scores =
      BotsScoringCalculator::CalculateScores(configuration, definition, scoreFactor, scoring, now);
  std::vector<ParticipantPtr> added;
  for (std::size_t k = 0; k < bots.size() && k < scores.size(); ++k) {
    bots[k]->SetScore(scores[k]);
    added.push_back(bots[k]);
  }
  leaderboard.Add(added);
}

}  // namespace tessary::competitions
