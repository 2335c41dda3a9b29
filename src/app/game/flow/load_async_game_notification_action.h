// Opens the asynchronous game that a tapped notification names.
#pragma once

#include "app/meta/async_games/async_game_model.h"
#include "device/notifications/notification_actions.h"
#include "device/notifications/notification_intents.h"

namespace tessary {

class AsyncGamesModel;
class CoreMetaController;

// The intent arrives as text and the game is looked up only when Run is called, since it may have
// gone after the notification was made.
class LoadAsyncGameNotificationAction final : public device::NotificationAction {
 public:
  LoadAsyncGameNotificationAction(device::NotificationActionService& service,
                                  AsyncGamesModel& asyncGames, CoreMetaController& coreMeta)
      : NotificationAction(service), _asyncGames(asyncGames), _coreMeta(coreMeta) {}

  // Taken from the intent's own type, so the action's name and the data that Run parses stay
  // matched.
  std::string_view Name() const override {
    return device::AsyncGameNotificationIntentData::kIntentName;
  }
  void Run(const std::string& intentJson) override;
  // Null when it is gone.
  AsyncGamePtr FindGame(const device::AsyncGameNotificationIntentData& intent) const;

 private:
  // Both are references and must outlive the action.
  AsyncGamesModel& _asyncGames;
  CoreMetaController& _coreMeta;
};

}  // namespace tessary
