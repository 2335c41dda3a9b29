// The system's own permission to track, where it has one.
#pragma once

#include <functional>
#include "platform/core/data/enum_names.h"

namespace tessary::playercentre {

enum class AuthorizationStatus { Unknown, Authorized, Denied, NotDetermined, Restricted };
using AuthorizationEvent = std::function<void(AuthorizationStatus)>;

class ITrackingUtils {
 public:
  virtual ~ITrackingUtils() = default;
  virtual void RequestTrackingPermission(AuthorizationEvent callback) = 0;
  virtual AuthorizationStatus GetStatus() const = 0;
};

// For a system that never asks, such as a desktop.
class TrackingUtilsStub final : public ITrackingUtils {
 public:
  void RequestTrackingPermission(AuthorizationEvent callback) override {
    if (callback) callback(GetStatus());
  }
  AuthorizationStatus GetStatus() const override { return AuthorizationStatus::Authorized; }
};

}  // namespace tessary::playercentre
