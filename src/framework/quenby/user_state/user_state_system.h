// Keeps the state of the framework's systems on the device and on the server. A system registers a
// namespace in its constructor, and reads and writes its value through the handler that it gets.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>

#include "framework/quenby/user_state/user_state_persistence.h"
#include "framework/quenby/user_state/user_state_server_synchronizer.h"

namespace tessary::quenby {

template <class T>
class UserStateHandler;

class IUserStateSystem {
 public:
  virtual ~IUserStateSystem() = default;

  // When the server's copy arrives the higher version wins, unless `merge(local, server)` is given.
  // `onDataMerged` runs, while `owner` lives, if that changed the local value.
  template <class T>
  UserStateHandler<T> RegisterNamespace(
      const Owner& owner, std::string name, std::function<void()> onDataMerged,
      T defaultValue = T(),
      std::type_identity_t<std::function<T(const T&, const T&)>> merge = nullptr) {
    NamespaceData data{ToJson(defaultValue), nullptr, owner.Life(), std::move(onDataMerged),
                       &typeid(T)};
    UserStateHandler<T> handler(*this, name, std::move(defaultValue));
    if (merge) {
      data.Merge = [handler, merge](const Json& local, const Json& server) {
        return ToJson(merge(handler.Convert(local), handler.Convert(server)));
      };
    }
    Register(std::move(name), std::move(data));
    return handler;
  }

  // The handler of a registered namespace, or nothing when its values are not T. A name that was
  // never registered throws.
  template <class T>
  std::optional<UserStateHandler<T>> GetUserStateHandler(const std::string& name) const {
    const NamespaceData& data = Find(name);
    if (*data.Type != typeid(T)) return std::nullopt;
    return UserStateHandler<T>(const_cast<IUserStateSystem&>(*this), name,
                               FromJson<T>(data.DefaultValue));
  }

  // Merging begins here, with a copy that has arrived already.
  virtual void OnAllStateHandlersRegistered() = 0;

 protected:
  struct NamespaceData {
    Json DefaultValue;
    std::function<Json(const Json& local, const Json& server)> Merge;
    LifeSign Life;
    std::function<void()> Update;
    const std::type_info* Type = &typeid(void);
  };

 private:
  template <class T>
  friend class UserStateHandler;

  virtual void Register(std::string name, NamespaceData data) = 0;
  virtual const NamespaceData& Find(const std::string& name) const = 0;
  virtual Json Read(const std::string& name) const = 0;
  virtual void Write(const std::string& name, Json value, bool shouldPersist, bool force) = 0;
};

template <class T>
class UserStateHandler {
 public:
  UserStateHandler(IUserStateSystem& system, std::string name, T defaultValue)
      : _system(&system), _namespace(std::move(name)), _defaultValue(std::move(defaultValue)) {}

  T Read() const { return Convert(_system->Read(_namespace)); }
  // A write that is not persisted keeps its version and stays in memory until the next one that is.
  // Either reaches the server within a second, or at once if forced.
  void Write(const T& value, bool shouldPersist = true, bool forceServerUpdate = false) const {
    _system->Write(_namespace, ToJson(value), shouldPersist, forceServerUpdate);
  }

 private:
  friend class IUserStateSystem;

  // The default stands in for a value that is missing or of another shape.
  T Convert(const Json& json) const {
    try {
      return json.is_null() ? _defaultValue : FromJson<T>(json);
    } catch (const DataError&) {
      return _defaultValue;
    }
  }

  IUserStateSystem* _system;
  std::string _namespace;
  T _defaultValue;
};

class UserStateSystem final : public IUserStateSystem, public Owner {
 public:
  UserStateSystem(IUserStatePersistence& userStatePersistence,
                  UserStateServerSynchronizer& serverSynchronizer)
      : _userStatePersistence(userStatePersistence), _serverSynchronizer(serverSynchronizer) {}

  void OnAllStateHandlersRegistered() override;

 private:
  void Register(std::string name, NamespaceData data) override;
  const NamespaceData& Find(const std::string& name) const override { return _namespaces.at(name); }
  Json Read(const std::string& name) const override;
  void Write(const std::string& name, Json value, bool shouldPersist, bool force) override;

  void OnServerDataReceived(const IUserStatePersistence::ServerCopy& server);
  // True if the local value was replaced.
  static bool ApplyServerUpdates(const NamespaceData& data, PersistedNamespace& local,
                                 PersistedNamespace server);

  IUserStatePersistence& _userStatePersistence;
  UserStateServerSynchronizer& _serverSynchronizer;
  OrderedMap<std::string, NamespaceData> _namespaces;
};

}  // namespace tessary::quenby
