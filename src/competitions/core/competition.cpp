/*
 * Carries the changes of a live competition to its extension and its listeners, stores
 * competitions under their ids, and compares and prints definitions. Update swaps in fresh parts;
 * the other notifications leave the parts as they are, so a new status or score has to be set
 * apart from them. Dispose ends a competition's life by putting an inert extension in place of the
 * real one. The text forms of the reward, bot and version range types are built here too, and a
 * definition's text is composed from them.
 */
#include "competitions/core/competition.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <stdexcept>
#include <utility>

#include "competitions/server/multiplayer/competition_room.h"
#include "platform/core/async/main_loop.h"

namespace tessary::competitions {

void Competition::Update(Parts parts) {
  // The parts go in first so that OnUpdate already reads the new state. All of them are replaced,
  // the room and the registration status included, so the caller must carry over whatever should
  // survive.
  _parts = std::move(parts);
  _extension->OnUpdate();
  UpdatedEvent.Raise();
}

void Competition::OnRegistered() {
  _extension->OnRegistered();
  RegisteredEvent.Raise();
}

// The previous score reaches only the extension; the event passes no argument to its listeners.
void Competition::OnScoreSubmitted(std::int64_t previousPlayerScore) {
  _extension->OnScoreSubmitted(previousPlayerScore);
  ScoreSubmittedEvent.Raise();
}

void Competition::OnCompleted() {
  _extension->OnCompleted();
  CompletedEvent.Raise();
}

namespace {

// What a disposed competition keeps in place of its extension.
class ReleasedExtension final : public ICompetitionExtension {
 public:
  // Init is the one function the interface leaves without a default. The rest fall back on theirs,
  // so a late call still finds an object: CanRegister gives true and the difficulty factor is 1.
  void Init(std::shared_ptr<Competition>, ICompetitionsApi&) override {}
};

}  // namespace

void Competition::Dispose() {
  _extension->Dispose();
  _isDisposed = true;
  // Listeners still find the real extension here, since the swap comes after the event.
  DisposedEvent.Raise();
  // The extension holds this competition, and so may what it made: letting it go ends that
  // cycle. It may be running still, so it goes once this frame's work is done.
  CompetitionExtensionPtr released =
      std::exchange(_extension, std::make_shared<ReleasedExtension>());
  // The task itself does nothing: it only carries the pointer, and the reference goes when the
  // task is destroyed. Without a current loop it goes at the end of this function.
  if (MainLoop* loop = MainLoop::TryCurrent()) loop->Post([released = std::move(released)] {});
}

std::optional<std::string> Competition::RoomId() const {
  if (!_parts.Room) return std::nullopt;
  return _parts.Room->GetId();
}

// Null when there is neither a clan nor a player.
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
  // The key is a copy of the id taken now, so a later Update must bring a definition with the same
  // id, or the competition would no longer be found under its own. Moving the pointer leaves the
  // id reference valid, as the competition itself stays where it is.
  _competitions.emplace(id, std::move(competition));
}

CompetitionPtr CompetitionsContainer::FindById(const std::string& id) const {
  const auto found = _competitions.find(id);
  return found == _competitions.end() ? nullptr : found->second;
}

// Only takes the competition out of the map; disposing of it is left to the caller. The pointer is
// copied before the erase, which destroys the map's own. An unknown id gives null.
CompetitionPtr CompetitionsContainer::RemoveById(const std::string& id) {
  const auto found = _competitions.find(id);
  if (found == _competitions.end()) return nullptr;
  CompetitionPtr removed = found->second;
  _competitions.erase(found);
  return removed;
}

// Goes by id, not by identity: another object with the same id counts as contained.
bool CompetitionsContainer::Contains(const Competition& competition) const {
  return _competitions.contains(competition.Definition().Id);
}

// Goes by the stage stored in the parts, not by the clock. The result follows the map's order,
// which is by id as text, so "10" comes before "2".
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
    // Only the stored status counts here; the extension's CanRegister is not asked.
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
  // Two missing configurations are equal, and so are two pointers to the same one. The values are
  // compared only when both are present, which keeps the dereference away from null.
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

namespace {

// A part held by reference: its text form, or nothing when it is absent.
template <class T>
std::string TextOf(const std::shared_ptr<const T>& part) {
  return part ? part->ToString() : "";
}

}  // namespace

std::string AppVersionRange::ToString() const {
  // Doubled braces are fmt's escape for a literal brace.
  return fmt::format("AppVersionRange {{ Min = {}, Max = {} }}", _min.ToString(), _max.ToString());
}

std::string LeaderboardRewards::ToString() const {
  std::vector<std::string> brackets;
  // Rewards are only counted, as ICompetitionReward offers no text form. A bracket for positions 1
  // to 3 with two items reads "1-3: 2 rewards".
  for (const Bracket& bracket : _rewardBrackets)
    brackets.push_back(fmt::format("{}-{}: {} rewards", bracket.Positions.Start(),
                                   bracket.Positions.End(), bracket.Rewards.size()));
  return fmt::format("LeaderboardRewards {{ RewardBrackets = [{}] }}", fmt::join(brackets, ", "));
}

std::string RewardLadderRewards::ToString() const {
  std::vector<std::string> steps;
  for (const Step& step : _steps)
    steps.push_back(fmt::format("{}: {} rewards", step.TargetScore, step.Rewards.size()));
  return fmt::format("RewardLadderRewards {{ Steps = [{}] }}", fmt::join(steps, ", "));
}

// Five bots on a curve from 0 to 900 read "BotTemplate { TotalBots = 5, ScoreCurve = 0 to 900 }";
// without a curve the last value is blank.
std::string BotTemplate::ToString() const {
  // A curve has no text of its own: its two ends stand for it.
  const std::string curve =
      ScoreCurve ? fmt::format("{} to {}", ScoreCurve->GetScore(0.0f), ScoreCurve->GetScore(1.0f))
                 : "";
  return fmt::format("BotTemplate {{ TotalBots = {}, ScoreCurve = {} }}", TotalBots, curve);
}

std::string BotsConfiguration::ToString() const {
  std::vector<std::string> templates;
  for (const BotTemplate& botTemplate : *_botTemplates) templates.push_back(botTemplate.ToString());
  return fmt::format(
      "BotsConfiguration {{ BotTemplates = [{}], TotalBots = {}, ScoreVariation = {} }}",
      fmt::join(templates, ", "), _totalBots, _scoreVariation);
}

std::string CompetitionDefinition::ToString() const {
  // The values fill the braces by position, so a new field needs its placeholder and its argument
  // at the same place in both lists. A target score of 0 prints as 0, a missing one as blank.
  return fmt::format(
      "CompetitionDefinition {{ Id = {}, Name = {}, Type = {}, ParticipationType = {}, GameType = "
      "{}, StartTimeUtc = {}, EndTimeUtc = {}, EndClaimTimeUtc = {}, RegistrationStartTimeUtc = "
      "{}, RegistrationEndTimeUtc = {}, ShouldAutoRegister = {}, SupportedAppVersionRange = {}, "
      "LeaderboardRewards = {}, RewardLadderRewards = {}, BotsConfiguration = {}, TargetScore = "
      "{}, CustomConfig = {}, HappeningData = {} }}",
      Id, Name, NameOf(Type),
      ParticipationType == ParticipationType::ClanBased ? "ClanBased" : "UserBased", GameType,
      StartTimeUtc.ToString(), EndTimeUtc.ToString(), EndClaimTimeUtc.ToString(),
      RegistrationStartTimeUtc.ToString(), RegistrationEndTimeUtc.ToString(), ShouldAutoRegister,
      TextOf(SupportedAppVersionRange), TextOf(LeaderboardRewards), TextOf(RewardLadderRewards),
      TextOf(BotsConfiguration), TargetScore ? std::to_string(*TargetScore) : "", CustomConfig,
      TextOf(HappeningData));
}

// A null list becomes an empty one, so the other methods can dereference the templates without a
// check.
BotsConfiguration::BotsConfiguration(std::shared_ptr<const std::vector<BotTemplate>> templates,
                                     int scoreVariation)
    : _botTemplates(templates ? std::move(templates)
                              : std::make_shared<const std::vector<BotTemplate>>()),
      _scoreVariation(scoreVariation) {
  // Counted once here and then kept: templates of 3 and 5 bots give 8, an empty list gives 0.
  for (const BotTemplate& botTemplate : *_botTemplates) _totalBots += botTemplate.TotalBots;
}

}  // namespace tessary::competitions
