// The button that opens the list of asynchronous games, with a badge that counts the games in
// which the player can move and the new challenges.
#pragma once

#include "app/ui/common/notification_badge.h"
#include "app/ui/common/ui_button.h"

namespace tessary {

class AsyncGamesModel;

class ActiveGamesButton final : public UIButton {
 public:
  void Setup(AsyncGamesModel* model);
  void UpdateText();

  void Describe(Fields& f) override;

 private:
  void OnEnable() override { UpdateText(); }

  Handle<NotificationBadge> _notificationBadge;
  AsyncGamesModel* _asyncGamesModel = nullptr;
  Subscription _updates;
};

}  // namespace tessary
