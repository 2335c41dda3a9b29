// A stand-in for the competitions engine, and competitions made by hand, for the tests of the
// game's competitions. The engine's answers are set per operation; every call is recorded.
#pragma once

#include <deque>
#include <functional>
#include <map>

#include "competitions/competitions_api.h"
#include "platform/core/async/promise.h"

namespace tessary {

// Answers competition calls in memory. Registering, scoring and storing state each record the call
// first, then return a server error if their failure flag is set, or else change the given
// competition and succeed; the records therefore count refused attempts too. None of the
// operations raises Updated or fills Container, which is left to the test. MakeCompetition builds
// the competitions that these calls change, from a CompetitionSpec.
class FakeCompetitionsApi final : public competitions::ICompetitionsApi, public Owner {
 public:
  using Result = competitions::CompetitionsResult;

  const Event<const competitions::CompetitionsContainer&>& OnCompetitionsUpdated() const override {
    return Updated;
  }
  const competitions::CompetitionsContainer& Competitions() const override { return Container; }

  Task<competitions::CompetitionsExpect<const competitions::CompetitionsContainer*>> Update()
      override {
    ++Updates;
    co_return competitions::CompetitionsExpect<
        const competitions::CompetitionsContainer*>::AsSuccess(&Container);
  }
  Task<Result> RegisterTo(competitions::CompetitionPtr competition) override {
    ++Registrations;
    // With a promise set, the call waits here, already counted but with the competition unchanged.
    // The failure flag is read only after the wait, so a test can still choose the outcome
    // meanwhile.
    if (PendingRegistration) co_await *PendingRegistration;
    if (FailRegistration) co_return competitions::Failed(Error("refused"));
    // The status is set before OnRegistered runs, so that whatever it calls already finds the
    // player registered.
    competition->SetRegistrationStatus(competitions::RegistrationStatus::Registered);
    competition->OnRegistered();
    co_return competitions::Succeeded();
  }
  Task<Result> AddScore(std::int64_t score, competitions::CompetitionPtr competition) override {
    Scores.push_back(score);
    if (FailScore) co_return competitions::Failed(Error("no room"));
    const auto& player = competition->Player();
    // The new value replaces the old one, so the sum is made here: a player at 30 who is given 20
    // ends at 50.
    player->SetInternalScore({.Value = player->GetScore() + score});
    co_return competitions::Succeeded();
  }
  Task<Result> SetCustomPlayerState(std::string customJson,
                                    competitions::CompetitionPtr competition) override {
    // This keeps a copy, because the text itself is moved into the player's state below.
    States.push_back(customJson);
    if (FailState) co_return competitions::Failed(Error("not stored"));
    // The stored text is replaced whole and not merged, so a caller must pass every field it wants
    // to keep.
    competition->Player()->State.CustomData = std::move(customJson);
    co_return competitions::Succeeded();
  }
  Task<Result> Complete(competitions::CompetitionPtr competition) override {
    // Repeated completions of one competition are counted each time, which lets a test see a
    // retry.
    ++Completions;
    competition->OnCompleted();
    co_return competitions::Succeeded();
  }
  Task<Result> ClaimAvailableLadderRewards(competitions::CompetitionPtr) override {
    co_return competitions::Succeeded();
  }
  void Dispose() override {}

  static competitions::CompetitionsErrorPtr Error(std::string message) {
    return competitions::MakeError<competitions::ServerError>(std::move(message));
  }

  Event<const competitions::CompetitionsContainer&> Updated;
  competitions::CompetitionsContainer Container;
  std::vector<std::int64_t> Scores;
  std::vector<std::string> States;
  // When empty, registration goes through without waiting.
  std::optional<Promise<>> PendingRegistration;
  int Registrations = 0;
  int Updates = 0;
  int Completions = 0;
  bool FailRegistration = false;
  bool FailScore = false;
  bool FailState = false;
};

// The three times have no initialiser here, so a test that depends on them must set them.
struct CompetitionSpec {
  std::string Id = "event-1";
  std::string GameType = "CollectionEvent";
  std::string CustomConfig = "{}";
  DateTime Start;
  DateTime End;
  DateTime EndClaim;
  competitions::CompetitionStage Stage = competitions::CompetitionStage::Running;
  competitions::RegistrationStatus Registration = competitions::RegistrationStatus::Open;
  std::string CustomData;
  std::int64_t Score = 0;
};

inline competitions::CompetitionDefinitionPtr MakeDefinition(const CompetitionSpec& spec) {
  auto definition = std::make_shared<competitions::CompetitionDefinition>();
  definition->Id = spec.Id;
  definition->Name = spec.Id;
  definition->Type = competitions::CompetitionType::Solo;
  definition->GameType = spec.GameType;
  definition->StartTimeUtc = spec.Start;
  definition->EndTimeUtc = spec.End;
  definition->EndClaimTimeUtc = spec.EndClaim;
  // Registration is open for the same span as the event itself, so one pair of times sets both.
  definition->RegistrationStartTimeUtc = spec.Start;
  definition->RegistrationEndTimeUtc = spec.End;
  definition->CustomConfig = spec.CustomConfig;
  return definition;
}

inline competitions::CompetitionPtr MakeCompetition(competitions::CompetitionExtensionPtr extension,
                                                    const CompetitionSpec& spec) {
  competitions::UserParticipantState state;
  // Derived from the same status that the competition receives below, so that the player and the
  // competition cannot start out disagreeing.
  state.IsRegistered = spec.Registration == competitions::RegistrationStatus::Registered;
  state.CustomData = spec.CustomData;
  auto player = std::make_shared<competitions::UserParticipant>(
      competitions::Score{.Value = spec.Score}, competitions::UserData{.UserId = 7}, state);
  // The stage is taken from the spec and not worked out here from the times, so a spec for an
  // ended event has to set both.
  return std::make_shared<competitions::Competition>(
      std::move(extension),
      competitions::Competition::Parts{.Definition = MakeDefinition(spec),
                                       .Stage = spec.Stage,
                                       .Player = std::move(player),
                                       .RegistrationStatus = spec.Registration});
}

}  // namespace tessary
