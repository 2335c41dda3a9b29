/*
 * Raises OnNotifyListeners with a path, either because a push named one under the prefix or
 * because the interval ran out. The constructor registers for the pushes and, given an interval,
 * subscribes Update as well. Both routes end in Notify with a path, which restarts the timer, so a
 * pushed notice also puts off the next timed one.
 */
#include "backend/connector/push/observable_handler.h"

#include <fmt/format.h>
#include <algorithm>
#include <boost/core/demangle.hpp>
#include <stdexcept>

#include "backend/connector/support/connector_log.h"
#include "foundation/motor/motor_events_provider.h"
#include "platform/core/async/main_loop.h"

namespace tessary::orbell {

ObservableHandler::ObservableHandler(ClientPushHandler& pushHandler,
                                     std::optional<ObservablePath> prefix,
                                     std::optional<Seconds> minimumNotifyInterval,
                                     IMotorEventsProvider* motorEventsProvider)
    : ObservablePathPrefix(std::move(prefix)), _interval(minimumNotifyInterval) {
  pushHandler.RegisterListener<NotifyObservableMessage>(
      *this, [this](const NotifyObservableMessage& message) { OnClientPushNotify(message); });
  if (!_interval) return;
  if (!motorEventsProvider) {
    throw std::invalid_argument(
        "motorEventsProvider cannot be null when minimumNotifyInSec is specified.");
  }
  motorEventsProvider->OnUpdate.Subscribe(*this, &ObservableHandler::Update);
}

// Without a prefix the listeners receive an empty path.
void ObservableHandler::Notify() { Notify(ObservablePathPrefix.value_or(ObservablePath())); }

void ObservableHandler::Notify(const ObservablePath& path) {
  // Returns before the timer is reset, so time that passes while stopped still counts towards the
  // interval after Start.
  if (_stopped || !IsAlive()) return;
  _timeSinceLastNotify = {};
  OnNotifyListeners.Raise(path);
}

void ObservableHandler::Update(Seconds deltaTime) {
  if (!_interval) return;
  _timeSinceLastNotify += deltaTime;
  // Time goes on adding up during a pause, so an overdue notice goes out at the first update after
  // Unpause.
  if (_timeSinceLastNotify > *_interval && !_paused) Notify();
  // The next notice is due in game time; the frame loop sleeps in real time.
  MainLoop& loop = MainLoop::Current();
  if (!_paused && loop.TimeScale() > 0) {
    // With an interval of 10 seconds, 4 elapsed and a time scale of 2, the loop is woken in 3 real
    // seconds. An overdue notice gives zero, never a time in the past.
    loop.WakeAt(loop.RealTime() +
                std::max(*_interval - _timeSinceLastNotify, Seconds{}) / loop.TimeScale());
  }
}

void ObservableHandler::OnClientPushNotify(const NotifyObservableMessage& message) {
  const ObservablePath path = message.ObservablePath();
  // Whole parts are compared: the prefix chats admits chats itself and chats/chatThread/42, but
  // not chatsOld.
  if (!ObservablePathPrefix || !path.BeginsWith(*ObservablePathPrefix)) return;
  CoreLogger::Log(fmt::format("notifyObservableRequestMessage={} notifies {}", message.ToString(),
                              boost::core::demangle(typeid(*this).name())));
  Notify(path);
}

}  // namespace tessary::orbell
