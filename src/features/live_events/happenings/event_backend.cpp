/*
 * Publishes the process's event backend and joins event rooms through it. A join first looks among
 * the known rooms, then wraps the callback-style request in a promise so that callers can await
 * it.
 */
#include "features/live_events/happenings/event_backend.h"

#include "foundation/logging/cdebug.h"
#include "platform/core/async/promise.h"

namespace tessary {
namespace {

EventBackend* gInstance = nullptr;

}  // namespace

EventBackend::EventBackend(multiplayer::IMultiplayerMethods& multiplayerMethods)
    : HappeningsBackend(multiplayerMethods) {
  gInstance = this;
}

EventBackend::~EventBackend() {
  // A backend made later has already taken the slot, and destroying the older one must not clear
  // it.
  if (gInstance == this) gInstance = nullptr;
}

EventBackend* EventBackend::Instance() { return gInstance; }

Task<EventRoomPtr> EventBackend::JoinEventAsync(std::string happeningInstanceId,
                                                std::function<void(EventRoomPtr)> callback) {
  if (EventRoomPtr known = GetRoom(happeningInstanceId)) co_return known;
  const Promise<EventRoomPtr> joined(*this);
  JoinHappening(
      happeningInstanceId, "en_US", "event", std::nullopt, std::nullopt,
      [joined, callback = std::move(callback)](multiplayer::OrbellResult<EventRoomPtr> answer) {
        EventRoomPtr room;
        if (answer.HasError()) {
          CDebug::LogError(answer.Error().value_or("the join failed"));
        } else {
          room = answer.Result();
        }
        // A refused join arrives here with a null room. The callback hears it before the promise
        // resolves, and both get the same room.
        if (callback) callback(room);
        joined.Resolve(room);
      });
  co_return co_await joined;
}

}  // namespace tessary
