// The base of every module of the backend client, which the facade builds and drives.
#pragma once

#include <cstdint>
#include <string>

#include "backend/connector/queue/i_queue_executor.h"
#include "backend/services/client/utils.h"
#include "platform/core/async/task.h"
#include "platform/core/lifetime/owned.h"

namespace tessary {
class IMotorEventsProvider;
namespace orbell {
class ClientPushHandler;
class OrbellCache;
}  // namespace orbell
}  // namespace tessary

namespace tessary::vantor {

class IUserMethods;
class IVantor;

enum class LoginType { Orbell, Facebook };
TESSARY_ENUM(LoginType, Orbell, Facebook)

struct LoginResult {
  std::int64_t UserId = 0;
  std::string Session;
  LoginType Type = LoginType::Orbell;

  static LoginResult Orbell(std::int64_t userId, std::string session) {
    return {userId, std::move(session)};
  }
  // With the session masked.
  std::string ToString() const;
};

// What a module's task fails with when its request does.
class VantorRequestException : public std::runtime_error {
 public:
  explicit VantorRequestException(orbell::ErrorPtr error)
      : runtime_error(error->Message), Error(std::move(error)) {}

  bool IsServerError(std::string_view message) const {
    return orbell::IsServerError(Error, message);
  }

  orbell::ErrorPtr Error;
};

// Whatever sends requests for a module.
class VantorRequests : public Owner {
 public:
  VantorRequests(orbell::IQueueExecutor& queueExecutor, IUtilsWrapper& utils)
      : _queueExecutor(queueExecutor), _utils(utils) {}

  // Fails with VantorRequestException. A logout that clears the queues cancels it.
  template <orbell::RequestRecord R>
  Task<typename R::ResponseType> Send(R request, orbell::QueueOptions options = {}) const {
    return Wrap(_queueExecutor.Send(std::move(request), options));
  }

 protected:
  orbell::IQueueExecutor& _queueExecutor;
  IUtilsWrapper& _utils;

 private:
  template <class T>
  Task<T> Wrap(Task<T> answer) const {
    try {
      co_return co_await answer;
    } catch (const orbell::Error&) {
      RethrowWrapped();
    }
  }

  [[noreturn]] static void RethrowWrapped();
};

struct VantorMethodsParams {
  orbell::IQueueExecutor& QueueExecutor;
  IPersistence& Persistence;
  IUtilsWrapper& Utils;
  orbell::OrbellCache& OrbellCache;
  orbell::ClientPushHandler& ClientPushHandler;
  IMotorEventsProvider& MotorEventsProvider;
  // For finding other modules, once they have been built.
  IVantor& Client;
  // The user module is built first, and is null only for itself.
  IUserMethods* UserMethods = nullptr;

  Environment GetEnvironment() const { return Utils.GetEnvironment(); }
};

// A module's constructor takes `const VantorMethodsParams&` first; the object outlives the module.
class VantorMethods : public VantorRequests, public IDisposable {
 public:
  explicit VantorMethods(const VantorMethodsParams& params)
      : VantorRequests(params.QueueExecutor, params.Utils) {}

  // Once every module exists, before the first login.
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnLogin(const LoginResult&) {}
  // The logout waits for this, while the session is still good.
  virtual Task<> OnWillLogout() { return {}; }
  virtual void OnLogout(bool /*clearPersistence*/) {}
  virtual void OnApplicationFocus(bool hasFocus) {
    if (hasFocus) TryRefreshData();
  }
  virtual void TryRefreshData() {}
  void Dispose() override {}
};

}  // namespace tessary::vantor
