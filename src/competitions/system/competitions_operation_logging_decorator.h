// A facade over another that logs the outcome of each operation in one coloured line.
#pragma once

#include "competitions/competitions_api.h"
#include "platform/core/lifetime/owner.h"

namespace tessary::competitions {

// Keeps no competitions or listeners of its own: the event, the container and the disposal are
// those of the facade it owns.
class CompetitionsOperationLoggingDecorator final : public ICompetitionsApi, public Owner {
 public:
  // The facade must not be null, as the calls below use it without a check.
  explicit CompetitionsOperationLoggingDecorator(std::unique_ptr<ICompetitionsApi> competitionsApi)
      : _competitionsApi(std::move(competitionsApi)) {}

  // Listeners attach to the inner event itself, so it reaches them without passing through the
  // logging.
  const Event<const CompetitionsContainer&>& OnCompetitionsUpdated() const override {
    return _competitionsApi->OnCompetitionsUpdated();
  }
  const CompetitionsContainer& Competitions() const override {
    return _competitionsApi->Competitions();
  }
  Task<CompetitionsExpect<const CompetitionsContainer*>> Update() override;
  Task<CompetitionsResult> RegisterTo(CompetitionPtr competition) override;
  Task<CompetitionsResult> AddScore(std::int64_t score, CompetitionPtr competition) override;
  Task<CompetitionsResult> SetCustomPlayerState(std::string customJson,
                                                CompetitionPtr competition) override;
  Task<CompetitionsResult> Complete(CompetitionPtr competition) override;
  Task<CompetitionsResult> ClaimAvailableLadderRewards(CompetitionPtr competition) override;
  void Dispose() override { _competitionsApi->Dispose(); }

  // The reference lasts as long as this decorator, which keeps the ownership.
  ICompetitionsApi& Wrapped() const { return *_competitionsApi; }

 private:
  // The tag is taken by value because it is needed after the wait, when a caller's temporary
  // string would be gone.
  Task<CompetitionsResult> LogResult(Task<CompetitionsResult> operation, std::string operationTag);

  std::unique_ptr<ICompetitionsApi> _competitionsApi;
};

}  // namespace tessary::competitions
