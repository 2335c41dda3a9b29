// A holder of one happening room, for events that keep their room beside their data.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "features/live_events/happenings/event_backend.h"

namespace tessary {

class IEventData {
 public:
  virtual ~IEventData() = default;

  virtual bool RoomIsSet() const = 0;
  // None without a room.
  virtual std::optional<std::string> GetRoomId() const = 0;
  virtual std::string GetHappeningsInstanceId() const = 0;
};

class EventData : public IEventData {
 public:
  explicit EventData(EventRoomPtr room = nullptr) : _room(std::move(room)) {}

  const EventRoomPtr& Room() const { return _room; }
  void SetRoom(EventRoomPtr room) { _room = std::move(room); }

  bool RoomIsSet() const override { return _room != nullptr; }
  std::optional<std::string> GetRoomId() const override {
    return _room ? std::optional(_room->GetRoomId()) : std::nullopt;
  }
  // A room does not say which instance it belongs to.
  std::string GetHappeningsInstanceId() const override {
    throw std::logic_error("GetHappeningsInstanceId is not implemented");
  }

 private:
  EventRoomPtr _room;
};

}  // namespace tessary
