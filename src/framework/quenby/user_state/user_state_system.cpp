/*
 * Reads and writes go straight to the one persisted document. A write takes a copy, changes one
 * namespace, stores the copy and tells the synchronizer. A copy from the server is merged
 * namespace by namespace, and the owners of changed values are told once the result is stored.
 */
#include "framework/quenby/user_state/user_state_system.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace tessary::quenby {
void UserStateSystem::OnAllStateHandlersRegistered() {
  _userStatePersistence.RegisterServerDataReceivedCallback(
      *this, [this](const auto& server) { OnServerDataReceived(server); });
  if (const auto& delivery = _userStatePersistence.TryGetServerUpdates()) {
    OnServerDataReceived(*delivery);
  }
}

void UserStateSystem::Register(std::string name, NamespaceData data) {
  _namespaces.insert_or_assign(std::move(name), std::move(data));
}

Json UserStateSystem::Read(const std::string& name) const {
  return _userStatePersistence.GetPersistedUserState().Get(name).Value;
}

void UserStateSystem::Write(const std::string& name, Json value, bool shouldPersist, bool force) {
  UserStateSystemData document = _userStatePersistence.GetPersistedUserState();
  PersistedNamespace& entry = document.Namespaces[name];
  entry.Value = std::move(value);
  // While nothing is stored yet, even a write that asks to stay in memory goes to the file.
  const bool toFile = shouldPersist || !_userStatePersistence.IsSet();
  if (toFile) ++entry.Version;
  _userStatePersistence.Persist(std::move(document), toFile);
  _serverSynchronizer.OnDataWritten(force);
}

void UserStateSystem::OnServerDataReceived(const IUserStatePersistence::ServerCopy& server) {
  // Started even if the server has no document, since the local one still has to be sent there.
  _serverSynchronizer.InitializeTimer();
  if (!server) return;

  UserStateSystemData local = _userStatePersistence.GetPersistedUserState();
  std::vector<NamespaceData> updated;
  for (const auto& [name, data] : _namespaces) {
    if (ApplyServerUpdates(data, local.Namespaces[name], server->Get(name)))
      updated.push_back(data);
  }
  // The whole document is written back, which must not erase what no system has asked for yet.
  for (const auto& [name, entry] : server->Namespaces) {
    if (!_namespaces.contains(name)) ApplyServerUpdates({}, local.Namespaces[name], entry);
  }
  // Stored before the callbacks run, because they may read the merged values or write new ones,
  // which a later store of this copy would erase.
  _userStatePersistence.Persist(std::move(local));

  for (const NamespaceData& data : updated) {
    if (data.Life && data.Update) data.Update();
  }
}

bool UserStateSystem::ApplyServerUpdates(const NamespaceData& data, PersistedNamespace& local,
                                         PersistedNamespace server) {
  if (local.Value.is_null()) local.Value = data.DefaultValue;
  if (server.Value.is_null()) server.Value = data.DefaultValue;
  const bool serverIsNewer = server.Version > local.Version;
  // Local 3 and server 5 give 5, so the next persisted write becomes 6 and outranks that server
  // copy. At equal versions without a merge, the local value stays.
  local.Version = std::max(local.Version, server.Version);

  if (data.Merge) {
    const Json before = std::exchange(local.Value, data.Merge(local.Value, server.Value));
    return local.Value != before;
  }
  if (serverIsNewer) local.Value = std::move(server.Value);
  return serverIsNewer;
}

}  // namespace tessary::quenby
