#include "framework/quenby/user_state/user_state_system.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace tessary::quenby {
namespace {

PersistedUserStateSystemData& RecordIn(vantor::IUserStateModule& module) {
  auto* record = module.GetPersistedData<PersistedUserStateSystemData>();
  return record ? *record : throw std::logic_error("The framework's user state is not configured");
}

}  // namespace

UserStateSystem::UserStateSystem(vantor::IUserStateModule& userStateMethods,
                                 UserStateServerSynchronizer& serverSynchronizer)
    : _persisted(RecordIn(userStateMethods)), _serverSynchronizer(serverSynchronizer) {}

void UserStateSystem::OnAllStateHandlersRegistered() {
  _persisted.ServerDataReceived.Subscribe(*this, &UserStateSystem::OnServerDataReceived);
  if (const auto& delivery = _persisted.LastDelivery()) OnServerDataReceived(*delivery);
}

void UserStateSystem::Register(std::string name, NamespaceData data) {
  _namespaces.insert_or_assign(std::move(name), std::move(data));
}

Json UserStateSystem::Read(const std::string& name) const {
  return _persisted.GetOrCreateNew().Get(name).Value;
}

void UserStateSystem::Write(const std::string& name, Json value, bool shouldPersist, bool force) {
  UserStateSystemData document = _persisted.GetOrCreateNew();
  PersistedNamespace& entry = document.Namespaces[name];
  entry.Value = std::move(value);
  if (shouldPersist || !_persisted.IsSet()) {
    ++entry.Version;
    _persisted.Set(std::move(document));
  } else {
    _persisted.SetInMemory(std::move(document));
  }
  _serverSynchronizer.OnDataWritten(force);
}

void UserStateSystem::OnServerDataReceived(const PersistedUserStateSystemData::ServerCopy& server) {
  _serverSynchronizer.InitializeTimer();
  if (!server) return;

  UserStateSystemData local = _persisted.GetOrCreateNew();
  std::vector<NamespaceData> updated;
  for (const auto& [name, data] : _namespaces) {
    if (ApplyServerUpdates(data, local.Namespaces[name], server->Get(name)))
      updated.push_back(data);
  }
  // The whole document is written back, which must not erase what no system has asked for yet.
  for (const auto& [name, entry] : server->Namespaces) {
    if (!_namespaces.contains(name)) ApplyServerUpdates({}, local.Namespaces[name], entry);
  }
  _persisted.Set(std::move(local));

  for (const NamespaceData& data : updated) {
    if (data.Life && data.Update) data.Update();
  }
}

bool UserStateSystem::ApplyServerUpdates(const NamespaceData& data, PersistedNamespace& local,
                                         PersistedNamespace server) {
  if (local.Value.is_null()) local.Value = data.DefaultValue;
  if (server.Value.is_null()) server.Value = data.DefaultValue;
  const bool serverIsNewer = server.Version > local.Version;
  local.Version = std::max(local.Version, server.Version);

  if (data.Merge) {
    const Json before = std::exchange(local.Value, data.Merge(local.Value, server.Value));
    return local.Value != before;
  }
  if (serverIsNewer) local.Value = std::move(server.Value);
  return serverIsNewer;
}

}  // namespace tessary::quenby
