// The framework's one document of player state. It is divided into namespaces, each with a value
// and a version of its own, and is never adopted from the server whole.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "backend/services/user_state/user_state_persisted_data.h"
#include "platform/core/data/json.h"

namespace tessary::quenby {

struct PersistedNamespace {
  std::uint64_t Version = 0;
  Json Value;

  void Describe(Fields& f) { f("Version", Version)("Value", Value); }
};

struct UserStateSystemData {
  OrderedMap<std::string, PersistedNamespace> Namespaces;

  // Version 0 and a null value for a namespace without an entry.
  PersistedNamespace Get(const std::string& name) const {
    return Namespaces.contains(name) ? Namespaces.at(name) : PersistedNamespace{};
  }
  void Describe(Fields& f) { f("Namespaces", Namespaces); }
};

// The record that the backend client's user-state module lists.
class PersistedUserStateSystemData final
    : public vantor::UserStatePersistedData<UserStateSystemData> {
 public:
  // Empty when the server has no such document.
  using ServerCopy = std::optional<UserStateSystemData>;

  explicit PersistedUserStateSystemData(vantor::Environment environment)
      : UserStatePersistedData(environment, "quenby_user_state",
                               vantor::UserStateType::PrivateClientReadWrite, "quenby") {}

  // Nothing before the first login's read.
  const std::optional<ServerCopy>& LastDelivery() const { return _lastDelivery; }
  Event<ServerCopy> ServerDataReceived;

 private:
  vantor::ServerAction UpdateFromServerDocument(ServerCopy serverData) override {
    _lastDelivery.emplace(serverData);
    ServerDataReceived.Raise(serverData);
    return vantor::ServerAction::None;
  }

  std::optional<ServerCopy> _lastDelivery;
};

}  // namespace tessary::quenby
