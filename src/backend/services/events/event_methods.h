// The analytics module: collects events, sends them in batches, and marks the start and end of
// each stay in the foreground. There is no timer: the first event after an interval does its work.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "backend/connector/records/settings_records.h"
#include "backend/services/client/vantor_methods.h"

namespace tessary::vantor {

class IEventMethods {
 public:
  virtual ~IEventMethods() = default;

  // Adds "sessionId" and "messageUUID" to `trackVars`, so that the caller sees what was queued.
  // Throws if it has either already.
  virtual void LogCustomEvent(std::string eventName, orbell::TrackVars& trackVars) = 0;
  void LogCustomEvent(std::string eventName, const orbell::TrackVars& trackVars) {
    orbell::TrackVars queued = trackVars;
    LogCustomEvent(std::move(eventName), queued);
  }
};

struct EventBatching {
  std::chrono::seconds SendInterval{30};
  std::chrono::seconds FilePersistInterval{15};
};

class EventMethods final : public VantorMethods, public IEventMethods {
 public:
  using KnownAs = ModuleTypes<IEventMethods>;

  static constexpr std::string_view kBatchedEventsListKey = "batched_events_list";

  explicit EventMethods(const VantorMethodsParams& params, EventBatching batching = {});

  using IEventMethods::LogCustomEvent;
  void LogCustomEvent(std::string eventName, orbell::TrackVars& trackVars) override;
  // One line of the older, unbatched format.
  void LogEvent(orbell::OrbellEventType eventId, std::string_view screen, std::string_view element,
                std::string_view value);

  const std::string& SessionId() const { return _sessionId; }

  void Start() override { TrackSession(true); }
  void OnApplicationFocus(bool hasFocus) override;
  void OnLogout(bool clearPersistence) override;
  void Dispose() override { StoreWaitingEvents(); }

 private:
  void TrackSession(bool hasFocus);
  void StoreWaitingEvents();

  IPersistence& _persistence;
  EventBatching _batching;
  std::vector<orbell::BatchedEventData> _waiting;
  std::chrono::seconds _lastSend, _lastPersist;
  std::string _sessionId;
};

}  // namespace tessary::vantor
