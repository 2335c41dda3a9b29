// The one road to the game server. Requests run in named queues, one at a time in each.
//
//   const CommerceWallet wallet = co_await executor.Send(RequestGetBalance{.Currency = "1"});
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backend/connector/errors.h"
#include "backend/connector/records/request.h"
#include "platform/core/async/promise.h"
#include "platform/core/container/type_id.h"
#include "platform/core/events/event.h"

namespace tessary {
class IPersistence;
}

namespace tessary::orbell {

class HttpExecutor;

// Given either the answer or an error.
template <class T>
using RequestReceiver = std::function<void(std::optional<T> response, ErrorPtr error)>;

struct QueueOptions {
  bool First = false;           // ahead of what waits in its queue
  bool LimitedRetries = false;  // else a network failure is retried until an answer comes
  int RetryLimit = 3;
};

// Who is asking, as every request tells the server.
struct ClientIdentity {
  std::int64_t UserId = 0;
  std::optional<std::string> Session;  // none before the first login, empty after a logout
  std::string Platform;
  std::string OSVersion;
  std::string DeviceModel;
  std::string Version;
  std::string Locale;
  std::string TimeZoneId;  // empty: the device's own
  std::string UserAgent;
  std::optional<std::string> AdvertisingId;
  std::optional<std::string> DeviceId;
  std::optional<std::string> ClientGeneratedId;
  std::optional<std::string> AttributionProviderId;
  bool Premium = false;

  bool UserIdIsSet() const { return UserId != 0; }
  bool IsLoggedIn() const { return UserIdIsSet() && Session && !Session->empty(); }
  bool IsLoggedOut() const { return !IsLoggedIn(); }
};

class IQueueExecutor : public ClientIdentity {
 public:
  virtual ~IQueueExecutor() = default;

  // Fails with a ServerError or a ConnectorError. Cancelled by a logout that clears the jobs.
  template <RequestRecord R, class T = typename R::ResponseType>
  Task<T> Send(R request, QueueOptions options = {}) {
    const Promise<T> answer(JobsOwner());
    const auto settle = [answer](const Response* response, const ErrorPtr& error) {
      error ? answer.Reject(error->ToException())
            : answer.Resolve(static_cast<const T&>(*response));
    };
    QueueTyped(request, settle, options);
    return answer;
  }

  // The receiver is called once, unless `owner` has ended or a logout has cleared the jobs.
  template <RequestRecord R>
  void QueueRequest(R request, const Owner& owner,
                    RequestReceiver<typename R::ResponseType> receiver, QueueOptions options = {}) {
    using T = typename R::ResponseType;
    auto receive = [life = owner.Life(), receiver = std::move(receiver)](const Response* response,
                                                                         const ErrorPtr& error) {
      if (!life || !receiver) return;
      receiver(error ? std::nullopt : std::optional(static_cast<const T&>(*response)), error);
    };
    QueueTyped(request, std::move(receive), options);
  }

  template <RequestRecord R>
  void QueueRequest(R request, QueueOptions options = {}) {
    QueueTyped(request, nullptr, options);
  }

  template <RequestRecord R>
  void QueueRequestFirst(R request, const Owner& owner,
                         RequestReceiver<typename R::ResponseType> receiver) {
    QueueRequest(std::move(request), owner, std::move(receiver), {.First = true});
  }

  // Calls `listener(TypeId requestType, const Answer&)` after the receiver of every successful
  // request of these types, whoever sent it.
  template <RequestRecord... Requests>
  void ListenToRequests(const Owner& owner, const auto& listener) {
    (Listen(TypeIdOf<Requests>(), owner,
            [listener](const Response& response) {
              listener(TypeIdOf<Requests>(),
                       static_cast<const typename Requests::ResponseType&>(response));
            }),
     ...);
  }

  template <RequestRecord... Requests>
  void UnsubscribeFromRequests(const Owner& owner) {
    (Unlisten(TypeIdOf<Requests>(), owner), ...);
  }

  // The base URL now in use.
  virtual std::string ApiUrl() const = 0;
  virtual int ApplicationID() const = 0;
  virtual const std::string& ApplicationKey() const = 0;
  virtual HttpExecutor& Executor() const = 0;
  virtual IPersistence* Persistence() const = 0;

  virtual const orbell::ApplicationActivityStatus& ApplicationActivityStatus() const = 0;
  // With `send`, a player who is logged in also tells the server at once.
  virtual void UpdateApplicationActivity(orbell::ApplicationActivityStatus status, bool send) = 0;

  // Once a frame. Receivers, listeners and awaiting tasks run inside it.
  virtual void Update() = 0;
  // After a login, in this order.
  virtual void QueuePersistedRequests() = 0;
  virtual void QueueWaitingForLogin() = 0;
  virtual void Logout(bool clearJobs, bool clearListeners) = 0;

  // How many queues exist.
  virtual int QueueSize() const = 0;
  // How many requests wait in them; those in flight or held for a login do not count.
  virtual int GetRequestsOut() const = 0;

  bool Stop = false;
  bool LogHTTPBodies = false;
  Event<> ForceUpgradeReceivedEvent;

 protected:
  using Receiver = std::function<void(const Response*, const ErrorPtr&)>;
  using ResponseListener = std::function<void(const Response&)>;

  // A record and its answer, with their types erased.
  struct Submission {
    RequestBase& Envelope;
    ValueRef Record;
    const APIAttribute& Api;
    TypeId Type;
    std::shared_ptr<Response> Answer;
    ValueRef AnswerFields;
    Receiver Receive;
  };

  virtual void Submit(Submission submission, QueueOptions options) = 0;
  virtual void Listen(TypeId requestType, const Owner& owner, ResponseListener listener) = 0;
  virtual void Unlisten(TypeId requestType, const Owner& owner) = 0;
  // Ends when the present jobs are forgotten.
  virtual const Owner& JobsOwner() const = 0;

 private:
  template <class R, class T = typename R::ResponseType>
  void QueueTyped(R& request, Receiver receive, QueueOptions options) {
    const auto answer = std::make_shared<T>();
    Submit({request, ValueRef::To(request), R::kApi, TypeIdOf<R>(), answer, ValueRef::To(*answer),
            std::move(receive)},
           options);
  }
};

}  // namespace tessary::orbell
