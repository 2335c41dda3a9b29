// Runs the request queues: signs and sends, retries with back-off, keeps persisted requests on disk
// until they are answered, and hands each outcome to its receiver.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "backend/connector/envelope/orbell.h"
#include "backend/connector/envelope/payload.h"
#include "backend/connector/http/http_executor.h"
#include "backend/connector/http/url_fallback_handler.h"
#include "backend/connector/queue/i_queue_executor.h"
#include "backend/connector/queue/persisted_requests.h"
#include "platform/core/data/ordered_map.h"
#include "platform/core/time/seconds.h"

namespace tessary::orbell {

struct ExecutorOptions {
  std::string ApiUrl;
  UrlFallbackOptions Fallback;
  // The application is known by one of these two.
  int ApplicationID = 0;
  std::string ApplicationKey;
  Bytes SharedKey;
  int SharedKeyVersion = kSharedKeyVersion;
  std::string SigningMixIn;
};

class QueueExecutor final : public IQueueExecutor, public Owner {
 public:
  // Without `persistence`, persisted endpoints run like any other.
  QueueExecutor(ExecutorOptions options, IPersistence* persistence,
                std::shared_ptr<HttpExecutor> transport);
  ~QueueExecutor() override { EndLifetime(); }

  std::string ApiUrl() const override { return _fallback.GetAdjustedUrl(); }
  int ApplicationID() const override { return _options.ApplicationID; }
  const std::string& ApplicationKey() const override { return _options.ApplicationKey; }
  HttpExecutor& Executor() const override { return *_transport; }
  IPersistence* Persistence() const override { return _persistence; }
  const orbell::ApplicationActivityStatus& ApplicationActivityStatus() const override {
    return _activity;
  }
  void UpdateApplicationActivity(orbell::ApplicationActivityStatus status, bool send) override;

  void Update() override;
  void QueuePersistedRequests() override;
  void QueueWaitingForLogin() override;
  void Logout(bool clearJobs, bool clearListeners) override;

  int QueueSize() const override { return static_cast<int>(_queues.size()); }
  int GetRequestsOut() const override;

  // Global tracking variables and the rules for reading answers.
  Orbell& Coding() { return _coding; }

 private:
  struct QueueJob {
    std::shared_ptr<RawRequest> Request;
    // A replayed request has none of these.
    std::shared_ptr<Response> Answer;
    ValueRef AnswerFields;
    Receiver Receive;
    // Refused once for its stamp already, and signed again on the server's clock.
    bool Restamped = false;
  };

  struct Attempt {
    QueueJob Job;
    std::string Url;
    SerializedRequest Sent;
    std::shared_ptr<HttpResponse> Http;
  };

  struct Queue {
    std::deque<QueueJob> Jobs;
    std::optional<Attempt> Current;
    Seconds Wait{};
    Seconds LastBackOff{};

    void BackOff();
  };

  void Submit(Submission submission, QueueOptions options) override;
  void Listen(TypeId requestType, const Owner& owner, ResponseListener listener) override;
  void Unlisten(TypeId requestType, const Owner& owner) override;
  const Owner& JobsOwner() const override { return *_jobsOwner; }

  void FillEnvelope(RequestBase& envelope) const;
  void Enqueue(QueueJob job, bool first);
  bool IsPending(const RawRequest& request) const;

  void Tick(Queue& queue);
  void StartNext(Queue& queue);
  Attempt Start(const QueueJob& job);
  std::string UrlOf(const RawRequest& request) const;

  void Finish(Queue& queue, const Attempt& attempt);
  void OnNetworkFailure(Queue& queue, const Attempt& attempt);
  // `decoded` is the answer's text when the body log has decoded it already.
  void OnServerError(const Attempt& attempt, const std::optional<std::string>& decoded);
  void OnInvalidStatus(const Attempt& attempt);
  void OnAnswer(const Attempt& attempt);
  // Gives the answer's text, unless it could not be decoded.
  std::optional<std::string> LogAnswer(const Attempt& attempt) const;

  static void Deliver(const QueueJob& job, const ErrorPtr& error);
  static void Fail(const QueueJob& job, std::string message, ConnectorErrorReason reason);

  ExecutorOptions _options;
  IPersistence* _persistence;
  std::shared_ptr<HttpExecutor> _transport;
  Orbell _coding;
  OrbellUrlFallbackHandler _fallback;
  PersistedRequests _persisted;
  orbell::ApplicationActivityStatus _activity;
  // How far the server's clock is ahead of the device's, as its last refusal of a stamp told.
  std::int64_t _serverClockAhead = 0;

  // Shared, because a receiver may log out while its queue is being ticked.
  OrderedMap<std::string, std::shared_ptr<Queue>> _queues;
  std::deque<QueueJob> _waitingForLogin;
  std::map<TypeId, Event<const Response&>> _listeners;
  std::unique_ptr<Owner> _jobsOwner = std::make_unique<Owner>();
};

}  // namespace tessary::orbell
