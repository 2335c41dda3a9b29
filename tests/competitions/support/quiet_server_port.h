// What a competitions server port needs of the backend, answering nothing: no happenings of its
// own, no player, no clan and no rooms; and settings that a test fills in.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "competitions/server/competitions_server_port.h"

namespace tessary::competitions {

// Tests write to Values directly. A key that was not set gives nullopt, which differs from a key
// set to empty text.
class FixedSettings final : public vantor::IClientPropertyGetter {
 public:
  std::optional<std::string> TryGetClientPropertyRaw(std::string_view key) const override {
    const auto found = Values.find(std::string(key));
    if (found == Values.end()) return std::nullopt;
    return found->second;
  }
  std::map<std::string, std::string> Values;
};

class NoHappenings final : public IHappeningsMethods {
 public:
  // The result is returned by reference, so the empty value has to live in a member rather than be
  // made in the call.
  const std::optional<vantor::Happenings>& StoredHappenings() const override { return _none; }
  Task<vantor::Happenings> RequestListHappenings() override {
    // Already complete when returned, so a caller does not have to wait for the answer.
    return Task<vantor::Happenings>::Resolved(vantor::Happenings());
  }
  void Dispose() override { Disposed = true; }
  // Lets a test see whether the owner passed its own disposal on.
  bool Disposed = false;

 private:
  std::optional<vantor::Happenings> _none;
};

class NoUser final : public IUserMethods {
 public:
  std::optional<vantor::CorePlayerData> CorePlayerData() const override { return std::nullopt; }
  void Dispose() override { Disposed = true; }
  bool Disposed = false;
};

class NoClan final : public IClanMethods {
 public:
  std::optional<PlayerClanData> GetPlayerClanData() const override { return std::nullopt; }
};

// The two requests answer differently: listing rooms succeeds with an empty list, while joining
// completes with an error result. Code under test therefore sees "no rooms" as normal and a join
// as refused.
class NoEventRooms final : public ICompetitionEventBackend {
 public:
  const Event<>& OnUpdateNotificationReceived() const override { return _update; }
  Task<multiplayer::OrbellResult<std::vector<CompetitionRoomPtr>>> GetAllRooms() override {
    return Task<multiplayer::OrbellResult<std::vector<CompetitionRoomPtr>>>::Resolved(
        multiplayer::OrbellResult<std::vector<CompetitionRoomPtr>>::CreateWithResult({}));
  }
  Task<multiplayer::OrbellResult<CompetitionRoomPtr>> JoinHappening(std::string,
                                                                    std::optional<std::int64_t>,
                                                                    std::string) override {
    return Task<multiplayer::OrbellResult<CompetitionRoomPtr>>::Resolved(
        multiplayer::OrbellResult<CompetitionRoomPtr>::CreateWithError("no rooms here"));
  }
  void Dispose() override { Disposed = true; }
  bool Disposed = false;

 private:
  // Subscribers can attach, but this class never raises the event, so no update arrives from it.
  Event<> _update;
};

}  // namespace tessary::competitions
