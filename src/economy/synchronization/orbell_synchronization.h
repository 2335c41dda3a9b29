// Counts the requests in flight under each key. Whoever predicts changes holds the server's reports
// back while there are any, since those do not know of the predictions yet.
#pragma once

#include <map>

#include "foundation/logging/core_logger.h"
#include "platform/core/async/task.h"
#include "platform/core/events/event.h"

namespace tessary::economy {

template <class QueueKey>
class IOrbellSynchronization {
 public:
  virtual ~IOrbellSynchronization() = default;

  // Whether no tracked request is pending.
  virtual bool GetClientBehindServer(const QueueKey& queueKey) const = 0;
  // A failure is logged, and counts as finished.
  virtual void TrackRequest(Task<> request, QueueKey queueKey) = 0;

  // The last pending request has finished.
  Event<QueueKey> ClientBehindServer;
};

template <class QueueKey>
class OrbellSynchronization final : public IOrbellSynchronization<QueueKey>, public Owner {
 public:
  bool GetClientBehindServer(const QueueKey& queueKey) const override {
    return !_pendingRequests.contains(queueKey);
  }
  void TrackRequest(Task<> request, QueueKey queueKey) override {
    Track(std::move(request), std::move(queueKey)).Forget();
  }

 private:
  Task<> Track(Task<> request, QueueKey queueKey) {
    ++_pendingRequests[queueKey];
    try {
      co_await request;
    } catch (const OperationCanceled&) {
      // A logout or the end of the game: nothing went wrong.
    } catch (const std::exception& failure) {
      CoreLogger::LogException(failure, "OrbellSynchronization");
    }
    if (--_pendingRequests[queueKey] > 0) co_return;
    _pendingRequests.erase(queueKey);
    this->ClientBehindServer.RaiseGuarded(queueKey);
  }

  std::map<QueueKey, int> _pendingRequests;
};

}  // namespace tessary::economy
