/*
 * Rebuilds the simulated participants of a leaderboard on each update. The old bots are removed,
 * new ones are picked from the database, and scores are computed for the current moment from the
 * templates' curves. Picking depends on the competition's id alone for a given database and bot
 * count, while score variation also depends on the clock, so the same bots return with changing
 * scores.
 */
#include "competitions/bots/bots_system.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "competitions/utilities/random_utilities.h"
#include "platform/core/data/json.h"

namespace tessary::competitions {

IBotsDatabase::Entry ScriptableBotsDatabase::BotAt(int index) const {
  const BotEntry& bot = _bots.at(static_cast<std::size_t>(index));
  return {bot.username, bot.avatarId, bot.avatarUrl};
}

// Halves [0, time] up to 21 times to find the earliest moment the curve shows this score, which
// needs a curve that never falls. On a hit the search goes on to the left. With a curve that
// reaches 100 at 0.2 and stays flat, time 0.8 tries 0.4, then 0.2, and settles just below 0.2. If
// no midpoint hits the score exactly, the answer stays at time.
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
  // Progress from 0 to 1: 25 minutes into 100 gives 0.25. The clamp matters because
  // LinearScoreCurve throws outside that range. A competition without length counts as finished.
  const float t = std::clamp(static_cast<float>(length > 0 ? elapsed / length : 1.0), 0.0f, 1.0f);
  std::vector<Score> scores;
  for (const BotTemplate& botTemplate : configuration.BotTemplates()) {
    const std::int64_t base = botTemplate.ScoreCurve->GetScore(t);
    // The configuration comes from outside: a variation is a size either way, and no larger than
    // the random draw can span.
    constexpr float kLargestVariation = 1 << 29;
    // The spread grows with progress: a variation of 40 at t = 0.25 gives v = 10, and at the start
    // there is none.
    const int v = static_cast<int>(std::nearbyint(std::min(
        std::abs(static_cast<float>(configuration.ScoreVariation()) * t), kLargestVariation)));
    // Taken from the unvaried base score, so all bots of one template share the timestamp.
    const DateTime timestamp =
        definition.StartTimeUtc +
        TimeSpan::FromMinutes(length * FindFirstTimeForScore(base, t, *botTemplate.ScoreCurve));
    for (int i = 0; i < botTemplate.TotalBots; ++i) {
      const int r = v == 0 ? 0 : RandomUtilities::Next(random, -v, v);
      std::int64_t varied = 0;
      if (__builtin_add_overflow(base, r, &varied))
        varied = r > 0 ? std::numeric_limits<std::int64_t>::max() : 0;
      const float product = static_cast<float>(varied) * scoreFactor;
      // Scores beyond what the counter holds stay at its largest.
      constexpr float kBeyondLargest = 0x1p63f;
      // Converting a float of 2^63 or more to int64 is undefined, so the limits are tested before
      // the cast. The fraction is dropped: 95 * 1.5 = 142.5 gives 142.
      const std::int64_t value = !std::isfinite(product) || product <= 0 ? 0
                                 : product >= kBeyondLargest
                                     ? std::numeric_limits<std::int64_t>::max()
                                     : static_cast<std::int64_t>(product);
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
  // Collected first, so that the participant list is not changed while it is being walked.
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
    // Index 0 becomes id -1 and index 4 becomes -5. Ids stay below zero, which is how the next
    // update recognises bots.
    bots.push_back(std::make_shared<UserParticipant>(
        Score::Default(),
        UserData{-1 - index, entry.Username, "", "", entry.AvatarId, entry.AvatarUrl, "", ""},
        UserParticipantState::DefaultState()));
  }
  const DateTime now = _serverTimeProvider.CurrentServerTimeUtc();
  // Updates within the same second get the same seed.
  SeededRandom scoring(seed ^ static_cast<std::int32_t>(now.Ticks() / TimeSpan::kTicksPerSecond));
  const std::vector<Score> scores =
      BotsScoringCalculator::CalculateScores(configuration, definition, scoreFactor, scoring, now);
  std::vector<ParticipantPtr> added;
  // Pairs bots and scores by position; a surplus on either side is dropped.
  for (std::size_t k = 0; k < bots.size() && k < scores.size(); ++k) {
    bots[k]->SetScore(scores[k]);
    added.push_back(bots[k]);
  }
  leaderboard.Add(added);
}

}  // namespace tessary::competitions
