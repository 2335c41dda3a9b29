// What the competitions engine asks of the game: the locale, the payment of rewards, the clan (the
// game has none) and the server's clock.
#pragma once

#include "competitions/competitions_api.h"
#include "platform/core/lifetime/owner.h"

namespace tessary {

class ITransactionController;

class TessaryGameLocalePort final : public competitions::IGameLocalePort {
 public:
  // The same whatever the device's or the game's language.
  std::string GetCurrentLocale() override { return "en_US"; }
};

class TessaryGameRewardCollectingPort final : public competitions::IGameRewardCollectingPort,
                                              public Owner {
 public:
  explicit TessaryGameRewardCollectingPort(ITransactionController& transactionController)
      : _transactionController(transactionController) {}

  Task<competitions::CompetitionsResult> CollectRewards(competitions::CompetitionRewards rewards,
                                                        Metadata metadata) override;

 private:
  ITransactionController& _transactionController;
};

class TessaryClanMethods final : public competitions::IClanMethods {
 public:
  std::optional<competitions::PlayerClanData> GetPlayerClanData() const override {
    return std::nullopt;
  }
};

class TessaryServerTimeProvider final : public competitions::IServerTimeProvider {
 public:
  DateTime CurrentServerTimeUtc() const override;
};

}  // namespace tessary
