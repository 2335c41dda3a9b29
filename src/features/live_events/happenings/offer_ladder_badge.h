// The offer ladder's home-screen badge: the countdown of its happening, and a "!" while the next
// step of the ladder is free.
#pragma once

#include "app/ui/badges/home_screen_badge.h"

namespace tessary {

class Text;

class OfferLadderBadge final : public HappeningTimerBadge {
 public:
  void SetNotificationBadgeEnabled(bool enabled);

  void Describe(Fields& f) override;

 private:
  Handle<SceneObject> _notificationBadge;
  Handle<Text> _notificationText;
};

}  // namespace tessary
