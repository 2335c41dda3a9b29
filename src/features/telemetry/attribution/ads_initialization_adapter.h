// The start-up step that tells attribution what each loaded advert would earn, from the moment the
// adverts are set up. Start-up goes on meanwhile: they are set up only after a login, and a start
// without the server must still reach the game. GameAds starts the loading itself.
#pragma once

#include <string_view>

#include "features/ads/layer/ads_api.h"
#include "features/telemetry/attribution/adjust_controller.h"
#include "foundation/scopes/initialization_adapter.h"

namespace tessary::telemetry {

class AdsInitializationAdapter final : public InitializationAdapter {
 public:
  AdsInitializationAdapter(ads::IAdsApi& ads, IAdjustController& attribution)
      : _ads(ads), _attribution(attribution) {}

  Task<> Initialize() override;

  // What attribution is told of a loaded advert: its revenue in thousandths, whole.
  static int RevenueValue(double revenue);

 private:
  void HookRevenue();
  void OnInterstitialLoaded(const ads::AdViewInfo& info);
  void OnRewardedLoaded(const ads::AdViewInfo& info);
  static void PrintAdViewInfoLog(const ads::AdViewInfo& info, std::string_view kind);

  ads::IAdsApi& _ads;
  IAdjustController& _attribution;
};

}  // namespace tessary::telemetry
