// Connects the tracking system to the backend client and the analytics core.
#pragma once

#include "framework/quenby/tracking/tracking_system.h"

namespace tessary::vantor {
// Declares the adapter that lets the tracking system work against an interface of its own, with
// the backend's types named only here and in the implementation.
class ICommonMethods;
class IUserMethods;
}  // namespace tessary::vantor

namespace tessary::quenby {

class TrackingVantorIntegration final : public ITrackingVantorIntegration {
 public:
  // Keeps references and owns nothing, so both services must outlive this object. The tracking
  // system asks for its settings while it is being made, so they have to be loaded by then.
  TrackingVantorIntegration(vantor::ICommonMethods& commonMethods,
                            vantor::IUserMethods& userMethods)
      : _commonMethods(commonMethods), _userMethods(userMethods) {}

  TrackingConfig GetTrackingConfig() override;
  std::int64_t GetUserId() override;
  void EvaluateAndSubmitEvent(
      const std::string& eventName,
      const OrderedMap<std::string, std::string>& trackedVariables) override;

 private:
  vantor::ICommonMethods& _commonMethods;
  vantor::IUserMethods& _userMethods;
};

}  // namespace tessary::quenby
