// The plain settings of the meta layer: its scene, the shop's free gift and the invite rewards.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/records/scheduled_popup.h"
#include "app/shell/settings/application_setting.h"
#include "foundation/resources/key_amount_pair.h"

namespace tessary {

struct MetaSettingData {
  // In won games; below 1, the meta layer is open from the start.
  int MetaUnlockLevel = 0;
  bool ShowMetaUnlockProgressBar = true;
  // Replaces the renovation map.
  bool UseSimpleMeta = false;
  std::vector<int> SimpleMetaProgressionSteps;
  int FontIndex = 0;
  std::string MetaScene = "RenovationMeta";

  void Describe(Fields& f);
};

class MetaApplicationSetting final : public ApplicationSetting<MetaSettingData> {
 public:
  explicit MetaApplicationSetting(vantor::ICommonMethods& commonMethods)
      : ApplicationSetting(commonMethods, "MetaConfig") {}

  bool ShowMetaUnlockProgressBar() const { return Settings().ShowMetaUnlockProgressBar; }
  int GetMetaUnlockLevel() const { return Settings().MetaUnlockLevel; }
  bool UseSimpleMeta() const { return Settings().UseSimpleMeta; }
  const std::vector<int>& GetSimpleMetaProgressionSteps() const {
    return Settings().SimpleMetaProgressionSteps;
  }
  int GetProgressFontIndex() const { return Settings().FontIndex; }
};

struct FreeCurrencySettingData {
  std::optional<KeyAmountPair> FreeProduct;
  std::int64_t RefreshInMinutes = 0;
  // A term is preferred to the plain text at the same index.
  std::vector<std::string> Notifications;
  std::vector<std::string> NotificationKeys;

  void Describe(Fields& f);
};

class FreeCurrencyApplicationSetting final : public ApplicationSetting<FreeCurrencySettingData> {
 public:
  explicit FreeCurrencyApplicationSetting(vantor::ICommonMethods& commonMethods)
      : ApplicationSetting(commonMethods, "FreeCurrencyConfig") {}

  std::int64_t GetRefreshInMinutes() const { return Settings().RefreshInMinutes; }
  const std::optional<KeyAmountPair>& GetFreeProduct() const { return Settings().FreeProduct; }
};

struct RewardedInvitesSettingData {
  struct TierData {
    int NumFriendsThreshold = 0;
    KeyAmountPair Reward;
    // Hidden until it is reached.
    bool IsSecretReward = false;

    void Describe(Fields& f);
  };

  bool Enabled = false;
  // In won games.
  int LevelRequirement = 0;
  std::vector<TierData> Tiers;
  ScheduledPopup ScheduledPopupData;

  void Describe(Fields& f);
};

class RewardedInvitesApplicationSetting final
    : public ApplicationSetting<RewardedInvitesSettingData> {
 public:
  explicit RewardedInvitesApplicationSetting(vantor::ICommonMethods& commonMethods)
      : ApplicationSetting(commonMethods, "RewardedInvites") {}
};

}  // namespace tessary
