// How many invited friends have joined. Every change is sent to the server at once.
#pragma once

#include "app/shell/user_state/user_state_versioned.h"

namespace tessary {

struct ShareTheGameUserStateData : UserStateDataVersioned {
  int ReferralCount = 0;
  // Those that have been rewarded.
  int SeenReferralCount = 0;
  // Of the rewards for exactly that many friends, those not yet given.
  int SeenReferralRewardsDue = 0;

  void Describe(Fields& f) {
    f("referralCount", ReferralCount)("seenReferralCount", SeenReferralCount);
    f("seenReferralRewardsDue", SeenReferralRewardsDue);
    UserStateDataVersioned::Describe(f);
  }
};

class IReadOnlyShareTheGameUserStateModel {
 public:
  virtual ~IReadOnlyShareTheGameUserStateModel() = default;
  virtual int ReferralCount() const = 0;
  virtual int SeenReferralCount() const = 0;
};

class ShareTheGameUserStateModel final
    : public UserStatePersistedDataVersioned<ShareTheGameUserStateData>,
      public IReadOnlyShareTheGameUserStateModel {
 public:
  explicit ShareTheGameUserStateModel(vantor::Environment environment)
      : UserStatePersistedDataVersioned(environment, "share_the_game") {}

  int ReferralCount() const override { return Document().ReferralCount; }
  int SeenReferralCount() const override { return Document().SeenReferralCount; }
  int SeenReferralRewardsDue() const { return Document().SeenReferralRewardsDue; }

  void IncreaseReferralCount(int increaseBy) {
    Store(Write::Forced, [&](auto& data) { data.ReferralCount += increaseBy; });
  }
  void IncreaseSeenReferralCount(int increaseBy) {
    SetSeenReferralCount(SeenReferralCount() + increaseBy);
  }
  void SetSeenReferralCount(int count) { SetSeenReferrals(count, 0); }
  // In one write: `count` rewarded friends, with `rewardsDue` of the rewards for that many still
  // to give.
  void SetSeenReferrals(int count, int rewardsDue) {
    Store(Write::Forced, [&](auto& data) {
      data.SeenReferralCount = count;
      data.SeenReferralRewardsDue = rewardsDue;
    });
  }
};

}  // namespace tessary
