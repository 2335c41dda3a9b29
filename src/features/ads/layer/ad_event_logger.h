// Writes what happens to the adverts into the log, for diagnosing them; nothing else needs it.
#pragma once

#include "platform/core/lifetime/owner.h"

namespace tessary::ads {

class IAdsApi;
class Interstitial;
class Rewarded;

class AdEventLogger final : public Owner {
 public:
  static constexpr const char* LogTag = "Ads";

  // Throws std::invalid_argument naming "ads" for a null facade.
  explicit AdEventLogger(IAdsApi* ads);

  void SubscribeAdUnitEvents();
  void Dispose();

 private:
  IAdsApi& _ads;
  Interstitial* _interstitial = nullptr;
  Rewarded* _rewarded = nullptr;
  Owner _formats;
};

}  // namespace tessary::ads
