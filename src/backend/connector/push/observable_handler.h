// Watches the server data under one path prefix: notifies when a push names a path below it and,
// given an interval, when that long has passed without a notification.
#pragma once

#include <optional>

#include "backend/connector/push/client_push_handler.h"
#include "platform/core/events/event.h"
#include "platform/core/time/seconds.h"

namespace tessary {
class IMotorEventsProvider;
}

namespace tessary::orbell {

class ObservableHandler : public Owner {
 public:
  // An interval needs the provider; else std::invalid_argument.
  ObservableHandler(ClientPushHandler& pushHandler, std::optional<ObservablePath> prefix,
                    std::optional<Seconds> minimumNotifyInterval = std::nullopt,
                    IMotorEventsProvider* motorEventsProvider = nullptr);

  void Notify();
  void Notify(const ObservablePath& path);

  // Pausing holds back the interval's notifications only; stopping, the pushed ones too.
  void Pause() { _paused = true; }
  void Unpause() { _paused = false; }
  bool IsPaused() const { return _paused; }
  void Start() { _stopped = false; }
  void Stop() { _stopped = true; }
  bool IsStopped() const { return _stopped; }

  void Update(Seconds deltaTime);
  void Dispose() { EndLifetime(); }

  Event<ObservablePath> OnNotifyListeners;
  // Without one, pushes are ignored.
  std::optional<ObservablePath> ObservablePathPrefix;

 private:
  void OnClientPushNotify(const NotifyObservableMessage& message);

  std::optional<Seconds> _interval;
  Seconds _timeSinceLastNotify{};
  bool _paused = false;
  bool _stopped = false;
};

}  // namespace tessary::orbell
