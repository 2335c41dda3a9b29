// The league's size, length and prizes, and the icon of its points.
#pragma once

#include "app/game/collection/collection_messages.h"
#include "app/shell/settings/application_setting.h"
#include "foundation/resources/key_amount_pair.h"
#include "platform/engine/assets/asset.h"

namespace tessary::menu {

struct VipLeaguePositionReward {
  // Both included.
  int FromPosition = 0;
  int ToPosition = 0;
  std::vector<KeyAmountPair> RewardKeys;

  void Describe(Fields& f) {
    f("FromPosition", FromPosition)("ToPosition", ToPosition)("RewardKeys", RewardKeys);
  }
};

struct VipLeagueSettingData {
  int ParticipantCountIncludingPlayer = 30;
  int MinBotGamesPerDay = 0;
  int MaxBotGamesPerDay = 0;
  double CurveSkewness = 0;
  // From the day of the start to the day of the end.
  int DurationDays = 0;
  // The first entry that covers a position counts.
  std::vector<VipLeaguePositionReward> Rewards;

  void Describe(Fields& f) {
    f("ParticipantCountIncludingPlayer", ParticipantCountIncludingPlayer);
    f("MinBotGamesPerDay", MinBotGamesPerDay)("MaxBotGamesPerDay", MaxBotGamesPerDay);
    f("CurveSkewness", CurveSkewness)("DurationDays", DurationDays)("Rewards", Rewards);
  }
};

class VipLeagueConfig final : public ApplicationSetting<VipLeagueSettingData> {
 public:
  explicit VipLeagueConfig(vantor::ICommonMethods& commonMethods)
      : ApplicationSetting(commonMethods, "VipLeagueConfig") {}
};

class VipLeagueDataConfig final : public Asset {
 public:
  void Describe(Fields& f) override { f("Overrides", CollectionMessageDefinitionOverrides); }

  std::vector<CollectionMessageDefinition> CollectionMessageDefinitionOverrides;
};

}  // namespace tessary::menu
