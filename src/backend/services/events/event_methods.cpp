/*
 * Gathers custom events in a waiting list and sends them in batches, while events with a numeric
 * id go to the request queue one by one. No timer runs here: each custom event added checks
 * whether it is time to send the list or to store it. The list is also stored when the app loses
 * focus, and the constructor loads it again, so waiting events can survive a restart. Changes of
 * focus are logged as custom events themselves.
 */
#include "backend/services/events/event_methods.h"

#include <fmt/format.h>

#include "backend/connector/support/utils.h"
#include "foundation/logging/core_logger.h"
#include "foundation/storage/persistence.h"
#include "platform/core/random/guid.h"
#include "platform/core/time/clock.h"

namespace tessary::vantor {
namespace {

std::chrono::seconds Now() { return std::chrono::seconds(Clock::UtcNow().ToUnixSeconds()); }

}  // namespace

EventMethods::EventMethods(const VantorMethodsParams& params, EventBatching batching)
    : VantorMethods(params),
      _persistence(params.Persistence),
      _batching(batching),
      _waiting(_persistence.Get<std::vector<orbell::BatchedEventData>>(kBatchedEventsListKey)),
      _lastSend(Now()),
      _lastPersist(_lastSend) {}

void EventMethods::LogCustomEvent(std::string eventName, orbell::TrackVars& trackVars) {
  trackVars.Add("sessionId", _sessionId).Add("messageUUID", Guid::NewGuid().ToString());
  _waiting.emplace_back(std::move(eventName),
                        orbell::Utils::ToKeyValueArray(trackVars.BackingMap()));

  const auto now = Now();
  if (now - _lastSend > _batching.SendInterval) {
    _lastSend = now;
    // The executor keeps the batch on disk from here on.
    _queueExecutor.QueueRequest(
        orbell::RequestRegisterBatchedCustomEvent{.BatchedEvents = std::exchange(_waiting, {})});
    // The stored copy must go once the batch is handed over, or the next start would load and send
    // it again.
    _persistence.Remove(kBatchedEventsListKey);
  } else if (now - _lastPersist > _batching.FilePersistInterval) {
    _lastPersist = now;
    StoreWaitingEvents();
  }
}

void EventMethods::LogEvent(orbell::OrbellEventType eventId, std::string_view screen,
                            std::string_view element, std::string_view value) {
  // The values below must keep the order of the columns named in Header.
  _queueExecutor.QueueRequest(orbell::RequestRegisterEvents{
      .Header = "ts,eventId,screen,element,value",
      .Events = {fmt::format("{},{},{},{},{}", orbell::Utils::GetEpochTimestamp(),
                             static_cast<int>(eventId), screen, element, value)}});
}

void EventMethods::OnApplicationFocus(bool hasFocus) {
  // Comes before the list is stored, so that AppSessionEnd can be in it.
  TrackSession(hasFocus);
  if (!hasFocus) StoreWaitingEvents();
}

void EventMethods::OnLogout(bool clearPersistence) {
  if (clearPersistence) _waiting.clear();
}

void EventMethods::TrackSession(bool hasFocus) {
  // Renewed only on gaining focus, so the end of a session carries the id of its start.
  if (hasFocus) _sessionId = Guid::NewGuid().ToString();
  const char* name = hasFocus ? "AppSessionStart" : "AppSessionEnd";
  CoreLogger::Log(fmt::format("{} | {}", name, Clock::Now().ToString()));
  LogCustomEvent(name, {});
}

void EventMethods::StoreWaitingEvents() {
  if (!_waiting.empty()) _persistence.Put(kBatchedEventsListKey, _waiting);
}

}  // namespace tessary::vantor
