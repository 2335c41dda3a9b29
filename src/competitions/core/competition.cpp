#include "competitions/core/competition.h"

#include <fmt/format.h>

#include <stdexcept>

#include "competitions/server/multiplayer/competition_room.h"

namespace tessary::competitions {

void Competition::Update(Parts parts) {
  _parts = std::move(parts);
  _extension->OnUpdate();
  UpdatedEvent.Raise();
}

void Competition::OnRegistered() {
  _extension->OnRegistered();
  RegisteredEvent.Raise();
}

void Competition::OnScoreSubmitted(std::int64_t previousPlayerScore) {
  _extension->OnScoreSubmitted(previousPlayerScore);
  ScoreSubmittedEvent.Raise();
}

void Competition::OnCompleted() {
  _extension->OnCompleted();
  CompletedEvent.Raise();
}

void Competition::Dispose() {
  _extension->Dispose();
  _isDisposed = true;
  DisposedEvent.Raise();
}

std::optional<std::string> Competition::RoomId() const {
  if (!_parts.Room) return std::nullopt;
  return _parts.Room->GetId();
}

std::shared_ptr<Participant> Competition::Participant() const {
  if (_parts.Clan) return _parts.Clan->ClanParticipant;
  return _parts.Player;
}

std::optional<std::int64_t> Competition::ClanId() const {
  if (_parts.Clan) return _parts.Clan->ClanParticipant->ClanId();
  return std::nullopt;
}

void CompetitionsContainer::Add(CompetitionPtr competition) {
  const std::string& id = competition->Definition().Id;
  if (_competitions.contains(id))
    throw std::invalid_argument("Competition with id " + id + " already exists.");
  _competitions.emplace(id, std::move(competition));
}

CompetitionPtr CompetitionsContainer::FindById(const std::string& id) const {
  const auto found = _competitions.find(id);
  return found == _competitions.end() ? nullptr : found->second;
}

CompetitionPtr CompetitionsContainer::RemoveById(const std::string& id) {
  const auto found = _competitions.find(id);
  if (found == _competitions.end()) return nullptr;
  CompetitionPtr removed = found->second;
  _competitions.erase(found);
  return removed;
}

bool CompetitionsContainer::Contains(const Competition& competition) const {
  return _competitions.contains(competition.Definition().Id);
}

std::vector<CompetitionPtr> CompetitionsContainer::FindCompetitionsByStage(
    CompetitionStage stage) const {
  std::vector<CompetitionPtr> found;
  for (const auto& [id, competition] : _competitions) {
    if (competition->Stage() == stage) found.push_back(competition);
  }
  return found;
}

std::vector<CompetitionPtr> CompetitionsContainer::FindOpenToRegisterCompetitions() const {
  std::vector<CompetitionPtr> found;
  for (const auto& [id, competition] : _competitions) {
    if (competition->RegistrationStatus() == RegistrationStatus::Open) found.push_back(competition);
  }
  return found;
}

std::vector<CompetitionPtr> CompetitionsContainer::All() const {
  std::vector<CompetitionPtr> all;
  for (const auto& [id, competition] : _competitions) all.push_back(competition);
  return all;
}

bool CompetitionDefinition::operator==(const CompetitionDefinition& other) const {
  const bool sameBots = BotsConfiguration == other.BotsConfiguration ||
                        (BotsConfiguration && other.BotsConfiguration &&
                         *BotsConfiguration == *other.BotsConfiguration);
  return Id == other.Id && Name == other.Name && Type == other.Type &&
         ParticipationType == other.ParticipationType && GameType == other.GameType &&
         StartTimeUtc == other.StartTimeUtc && EndTimeUtc == other.EndTimeUtc &&
         EndClaimTimeUtc == other.EndClaimTimeUtc &&
         RegistrationStartTimeUtc == other.RegistrationStartTimeUtc &&
         RegistrationEndTimeUtc == other.RegistrationEndTimeUtc &&
         ShouldAutoRegister == other.ShouldAutoRegister &&
         SupportedAppVersionRange == other.SupportedAppVersionRange &&
         LeaderboardRewards == other.LeaderboardRewards &&
         RewardLadderRewards == other.RewardLadderRewards && sameBots &&
         TargetScore == other.TargetScore && CustomConfig == other.CustomConfig &&
         HappeningData == other.HappeningData;
}

std::string CompetitionDefinition::ToString() const {
  return fmt::format(
      "CompetitionDefinition {{ Id = {}, Name = {}, Type = {}, ParticipationType = {}, GameType = "
      "{}, StartTimeUtc = {}, EndTimeUtc = {}, EndClaimTimeUtc = {}, RegistrationStartTimeUtc = "
      "{}, RegistrationEndTimeUtc = {}, ShouldAutoRegister = {}, TargetScore = {}, CustomConfig = "
      "{} }}",
      Id, Name, NameOf(Type),
      ParticipationType == ParticipationType::ClanBased ? "ClanBased" : "UserBased", GameType,
      StartTimeUtc.ToString(), EndTimeUtc.ToString(), EndClaimTimeUtc.ToString(),
      RegistrationStartTimeUtc.ToString(), RegistrationEndTimeUtc.ToString(), ShouldAutoRegister,
      TargetScore ? std::to_string(*TargetScore) : "", CustomConfig);
}

BotsConfiguration::BotsConfiguration(std::shared_ptr<const std::vector<BotTemplate>> templates,
                                     int scoreVariation)
    : _botTemplates(templates ? std::move(templates)
                              : std::make_shared<const std::vector<BotTemplate>>()),
      _scoreVariation(scoreVariation) {
  for (const BotTemplate& botTemplate : *_botTemplates) _totalBots += botTemplate.TotalBots;
}

}  // namespace tessary::competitions
