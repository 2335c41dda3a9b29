// The one object through which the game reaches its backend: the modules, and what they share.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <typeinfo>

#include "backend/multiplayer/i_multiplayer_methods.h"
#include "backend/services/client/vantor_methods.h"
#include "platform/core/container/type_id.h"

namespace tessary::vantor {

struct LogoutOptions {
  bool ClearPersistence = false;
  bool ClearCache = false;
  bool ClearQueueExecutorJobs = false;
  bool ClearQueueExecutorListeners = false;

  static LogoutOptions ClearAll() { return {true, true, true, true}; }
};

class IVantor {
 public:
  virtual ~IVantor() = default;

  virtual orbell::IQueueExecutor& QueueExecutor() = 0;
  virtual IPersistence& Persistence() = 0;
  virtual IPersistence& CachePersistence() = 0;
  virtual orbell::OrbellCache& OrbellCache() = 0;
  virtual orbell::ClientPushHandler& ClientPushHandler() = 0;
  virtual IUtilsWrapper& Utils() = 0;
  // The rooms on the game server, over the executor and the response cache.
  virtual multiplayer::IMultiplayerMethods& Multiplayer() = 0;

  virtual bool IsLoggedIn() const = 0;
  virtual void SetAttributionProviderId(std::string id) = 0;
  // Done at once, unless a module has something to tell the server first.
  virtual Task<> Logout(LogoutOptions options) = 0;

  // The module of exactly that class, else the first of a class derived from it; the first module
  // of that interface. Null, with an error line, if there is none.
  template <class T>
  T* Get() const {
    if (VantorMethods* module = GetExactly(typeid(T))) return dynamic_cast<T*>(module);
    return Find<T>("Methods");
  }
  // The module of exactly that class, or null.
  VantorMethods* GetExactly(const std::type_info& type) const {
    for (const auto& module : Modules()) {
      const VantorMethods& candidate = *module;
      if (typeid(candidate) == type) return module.get();
    }
    return nullptr;
  }
  template <class T>
  T* GetInterface() const {
    return Find<T>("Interface");
  }

 protected:
  virtual std::span<const std::unique_ptr<VantorMethods>> Modules() const = 0;

 private:
  template <class T>
  T* Find(std::string_view kind) const {
    for (const auto& module : Modules()) {
      if (T* found = dynamic_cast<T*>(module.get())) return found;
    }
    LogNotFound(kind, *TypeIdOf<T>());
    return nullptr;
  }

  static void LogNotFound(std::string_view kind, std::string_view name);
};

}  // namespace tessary::vantor
