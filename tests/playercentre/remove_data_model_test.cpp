// The days of grace before a removal, counted from the record that the device keeps.
#include "playercentre/data/remove_data_model.h"

#include "foundation/storage/memory_persistence.h"
#include "platform/core/support/loop_test.h"

namespace tessary::playercentre {
namespace {

// Time stands still here, so the ages in the tests are exact to the second.
class FixedClock final : public IDateTime {
 public:
  DateTime UtcNow() const override { return Now; }
  DateTime Now = DateTime::Utc(2025, 3, 1, 12);
};

// Answers at once with finished tasks. A removal request succeeds whatever Accepts says; only
// cancelling follows that switch.
class FakePrivacy final : public IPrivacyManager {
 public:
  Task<PrivacyResponseModel> RequestDataRemoval(std::string email) override {
    Emails.push_back(std::move(email));
    return Task<PrivacyResponseModel>::Resolved(PrivacyResponseModel{.Success = true});
  }
  Task<PrivacyResponseModel> CancelDataRemoval() override {
    return Task<PrivacyResponseModel>::Resolved(
        PrivacyResponseModel{.Success = Accepts, .ErrorMessage = Accepts ? "" : "unreachable"});
  }

  std::vector<std::string> Emails;
  bool Accepts = true;
};

class RemoveDataModelTest : public LoopTest {
 protected:
  RemoveDataModelTest() {
    auto store = std::make_unique<MemoryPersistence>();
    auto clock = std::make_unique<FixedClock>();
    // The plain pointer has to be taken before the move below hands the clock over. It stays valid
    // only while the model keeps the clock.
    _clock = clock.get();
    model.emplace(privacy, std::move(store), std::move(clock));
  }

  DateTime Now() const { return _clock->Now; }

  FakePrivacy privacy;
  std::optional<RemoveDataModel> model;

 private:
  FixedClock* _clock;
};

// What is left of a day counts as a whole one, held between 0 and 14. A record made 13 days and 1
// hour ago has 23 hours left and gives 1; at exactly 14 days it gives 0. Without a record the full
// 14 are reported.
TEST_F(RemoveDataModelTest, CountsTheDaysLeftUpwardsWithinTheGracePeriod) {
  EXPECT_FALSE(model->HasRecord());
  EXPECT_EQ(model->GetNumberOfDaysRemaining(), 14);

  const struct {
    TimeSpan createdAgo;
    int days;
  } cases[] = {
      {TimeSpan::FromSeconds(1), 14},
      {TimeSpan::FromDays(13) + TimeSpan::FromHours(1), 1},
      {TimeSpan::FromDays(13) + TimeSpan::FromSeconds(1), 1},
      {TimeSpan::FromDays(14) - TimeSpan::FromSeconds(1), 1},
      {TimeSpan::FromDays(14), 0},
      {TimeSpan::FromDays(30), 0},
      {TimeSpan::FromDays(-5), 14},  // a server clock ahead of this one
  };
  for (const auto& [createdAgo, days] : cases) {
    // Each row overwrites the record of the row before, so one model serves the whole table.
    model->UpdateDataRemovalProcessingTime((Now() - createdAgo).ToUnixMilliseconds());
    EXPECT_EQ(model->GetNumberOfDaysRemaining(), days) << createdAgo.TotalSeconds();
  }
}

TEST_F(RemoveDataModelTest, ARemovalIsKeptUntilTheServerAgreesToCancelIt) {
  Await(model->RequestDataRemoval("ana@example.com"));
  EXPECT_THAT(privacy.Emails, testing::ElementsAre("ana@example.com"));
  EXPECT_EQ(model->GetDataRemovalProcessingTime(), Now().AddDays(14));

  // A refused cancel must leave the record in place, or the countdown would vanish while the
  // removal still stands.
  privacy.Accepts = false;
  EXPECT_FALSE(Await(model->CancelDataRemoval()).Success);
  EXPECT_TRUE(model->HasRecord());

  privacy.Accepts = true;
  EXPECT_TRUE(Await(model->CancelDataRemoval()).Success);
  EXPECT_FALSE(model->HasRecord());
}

}  // namespace
}  // namespace tessary::playercentre
