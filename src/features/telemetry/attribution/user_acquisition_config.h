// The attribution service's settings, and the rules for which moments of a player's life are
// reported to it. The asset's own rules hold until the remote setting replaces them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/data/fields.h"
#include "platform/engine/assets/asset.h"
#include "platform/services/reporting/attribution_service.h"

namespace tessary::telemetry {

class UserAcquisitionConfig final : public Asset {
 public:
  // The remote setting names them by number. GamePlayed carries the number of games won, the two
  // values an advert's revenue times 1000; the others are counted.
  enum class Triggers {
    AppLaunch,
    TutorialCompleted,
    Purchase,
    GamePlayed,
    RewardedVideo,
    RewardedVideoValue,
    InterstitialVideo,
    InterstitialVideoValue
  };
  TESSARY_NESTED_ENUM(Triggers, AppLaunch, TutorialCompleted, Purchase, GamePlayed, RewardedVideo,
                      RewardedVideoValue, InterstitialVideo, InterstitialVideoValue)

  struct Tokens {
    std::string AdjustIOS;
    // For every other platform.
    std::string AdjustAndroid;
    // The analytics event's name.
    std::string Firebase;

    const std::string& GetAdjustToken() const { return AdjustAndroid; }
    void Describe(Fields& f);
  };

  // One rule. A negative number sets no limit.
  struct Event {
    Triggers Trigger = Triggers::AppLaunch;
    // Overrides the range.
    int PreciseValue = -1;
    int MinRangeValue = -1;
    int MaxRangeValue = -1;
    // In days since the player's registration.
    int MaxDSR = -1;
    std::optional<UserAcquisitionConfig::Tokens> Tokens;

    bool ValueRequirementMet(int value) const;
    bool MaxDsrMet(double days) const { return MaxDSR < 0 || days <= MaxDSR; }
    void Describe(Fields& f);
  };

  struct Config {
    std::vector<Event> Events;
    void Describe(Fields& f) { f("Events", Events); }
  };

  AttributionConfig GetConfig() const { return {_appToken.GetAdjustToken(), _environment}; }
  std::vector<Event> GetEvents(Triggers trigger) const;
  void ClientSettingsSetup(Config config) { _userAcquisitionConfig = std::move(config); }

  void Describe(Fields& f) override;

 private:
  AttributionEnvironment _environment = AttributionEnvironment::Sandbox;
  Tokens _appToken;
  Config _userAcquisitionConfig;
};

}  // namespace tessary::telemetry
