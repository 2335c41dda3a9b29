/*
 * Turns a set of participants, keyed by id, into a sorted list of numbered standings. Adding and
 * removing rebuild that list, but a changed score does not do so by itself: the standings must be
 * updated before positions or rewards are read. Rewards follow from the position through the
 * brackets.
 */
#include "competitions/core/leaderboard.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace tessary::competitions {

std::string_view NameOf(CompetitionType type) {
  switch (type) {
    case CompetitionType::Leaderboard:
      return "Leaderboard";
    case CompetitionType::Race:
      return "Race";
    case CompetitionType::Solo:
      return "Solo";
  }
  // Reached only by a value that none of the enumerators names, such as a number cast to the enum.
  return "Unknown";
}

CompetitionRewards LeaderboardRewards::GetRewardsForPosition(int position) const {
  // The order of the brackets matters where they overlap: with 1-3 before 2-10, position 2 gets
  // the rewards of the first.
  for (const Bracket& bracket : _rewardBrackets) {
    if (bracket.Positions.IsInRange(position)) return bracket.Rewards;
  }
  return {};
}

void Leaderboard::Add(const std::vector<ParticipantPtr>& participants) {
  for (const ParticipantPtr& participant : participants) {
    // emplace never overwrites, so a second participant with the same id is caught here instead of
    // replacing the first.
    if (!_participantsById.emplace(participant->Id(), participant).second)
      throw std::invalid_argument(fmt::format(
          "A participant with id {} is already in the leaderboard.", participant->Id()));
  }
  UpdateStandings();
}

void Leaderboard::Remove(const std::vector<ParticipantPtr>& participants) {
  // Matches by id, and an id that is not a member is ignored.
  for (const ParticipantPtr& participant : participants) _participantsById.erase(participant->Id());
  UpdateStandings();
}

// One new score can shift the positions of others, so the whole list is rebuilt and the argument
// is not needed.
void Leaderboard::UpdateStandingOf(const Participant&) { UpdateStandings(); }

void Leaderboard::UpdateStandings() {
  _standings.clear();
  std::vector<ParticipantPtr> sorted = Participants();
  std::sort(sorted.begin(), sorted.end(), [](const ParticipantPtr& a, const ParticipantPtr& b) {
    if (a->GetScore() != b->GetScore()) return a->GetScore() > b->GetScore();
    return a->ScoreTimestamp() < b->ScoreTimestamp();
  });
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    int position = static_cast<int>(i) + 1;
    // A tie copies the position of the standing before it, while the next lower score takes its
    // own index plus one: scores 50, 50, 50, 30 give 1, 1, 1, 4. The check on i keeps back() off
    // the empty list.
    if (_mode == EqualScoreHandlingMode::SamePosition && i > 0 &&
        sorted[i]->GetScore() == _standings.back().Participant->GetScore())
      position = _standings.back().Position;
    _standings.push_back({position, sorted[i]});
  }
  // Raised last so that listeners read the finished list, and raised even when no position
  // changed.
  OnStandingsUpdated.Raise();
}

ParticipantPtr Leaderboard::FindParticipant(std::int64_t id) const {
  const auto found = _participantsById.find(id);
  return found == _participantsById.end() ? nullptr : found->second;
}

std::vector<ParticipantPtr> Leaderboard::Participants() const {
  std::vector<ParticipantPtr> participants;
  for (const auto& [id, participant] : _participantsById) participants.push_back(participant);
  return participants;
}

// Searches the standings and not the id map, so the answer is as old as the last update.
int Leaderboard::GetPositionOf(std::int64_t id) const {
  for (const Standing& standing : _standings) {
    if (standing.Participant->Id() == id) return standing.Position;
  }
  throw std::invalid_argument(fmt::format("Could not find a participant with id {}.", id));
}

// Throws for a participant without a standing; the list is empty when no bracket holds the
// position.
CompetitionRewards Leaderboard::GetRewardsFor(const Participant& participant) const {
  return _rewards->GetRewardsForPosition(GetPositionOf(participant));
}

LeaderboardPtr LeaderboardUtilities::CreateLeaderboard(
    const std::vector<ParticipantPtr>& participants, LeaderboardRewardsPtr rewards,
    CompetitionType type) {
  auto leaderboard = std::make_shared<Leaderboard>(std::move(rewards),
                                                   type == CompetitionType::Leaderboard
                                                       ? EqualScoreHandlingMode::SamePosition
                                                       : EqualScoreHandlingMode::DifferentPosition);
  // Ranks the participants before the caller has the leaderboard, so no listener hears of this
  // first update.
  leaderboard->Add(participants);
  return leaderboard;
}

}  // namespace tessary::competitions
