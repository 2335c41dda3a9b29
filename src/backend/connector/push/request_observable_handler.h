// Observable handlers that answer each notification with a request for the notified path.
#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "backend/connector/cache/orbell_cache.h"
#include "backend/connector/push/observable_handler.h"
#include "backend/connector/queue/i_queue_executor.h"

namespace tessary::orbell {

// Turns each notified path into a request on the executor's queue and hands the outcome to a
// receiver together with that path. A notification enters RequestNotify, which builds the request
// through GenerateRequest, and the answer comes back through ReceiveResponse. Those two virtual
// methods are the seam for the cached variant, which adds cache keys on the way out and filters
// answers on the way in. The executor and the cache are held by reference, so they must outlive
// the handler.
template <RequestRecord T, class TR = typename T::ResponseType>
class RequestObservableHandler : public ObservableHandler {
 public:
  using RequestGenerator = std::function<T(const ObservablePath&)>;
  // There is no response after a failure.
  using ResponseReceiver = std::function<void(const ObservablePath&, std::optional<TR>)>;

  RequestObservableHandler(IQueueExecutor& executor, ClientPushHandler& pushHandler,
                           std::optional<ObservablePath> prefix, RequestGenerator generator,
                           ResponseReceiver receiver,
                           std::optional<Seconds> interval = std::nullopt,
                           IMotorEventsProvider* motorEventsProvider = nullptr)
      : ObservableHandler(pushHandler, std::move(prefix), interval, motorEventsProvider),
        _executor(executor),
        _generator(std::move(generator)),
        _receiver(std::move(receiver)) {
    OnNotifyListeners.Subscribe(*this, &RequestObservableHandler::RequestNotify);
  }

  void RequestNotify(const ObservablePath& path) {
    if (!path.IsRequestSupported() || !_generator) return;
    // The path is copied because the answer comes in a later frame. The raw `this` relies on
    // passing *this as the owner below: once the handler's life has ended, the executor drops the
    // answer instead of calling this lambda.
    const auto receive = [this, path](std::optional<TR> response, const ErrorPtr&) {
      if (_receiver) ReceiveResponse(path, std::move(response));
    };
    // With a limit of 1, the first network failure is retried and the second gives up, which
    // reaches the receiver as an empty response.
    _executor.QueueRequest(GenerateRequest(path), *this, receive,
                           {.LimitedRetries = true, .RetryLimit = 1});
  }

 protected:
  virtual T GenerateRequest(const ObservablePath& path) { return _generator(path); }
  virtual void ReceiveResponse(const ObservablePath& path, std::optional<TR> response) {
    _receiver(path, std::move(response));
  }

 private:
  IQueueExecutor& _executor;
  RequestGenerator _generator;
  ResponseReceiver _receiver;
};

// Sends the keys of the held copy, and bothers the receiver only with news.
template <RequestRecord T, Cacheable TR = typename T::ResponseType>
class CachedRequestObservableHandler : public RequestObservableHandler<T, TR> {
  using Base = RequestObservableHandler<T, TR>;

 public:
  // Gives the held copy of a path's data.
  using CacheReceiver = std::function<std::optional<TR>(const ObservablePath&)>;

  CachedRequestObservableHandler(IQueueExecutor& executor, OrbellCache& cache,
                                 ClientPushHandler& pushHandler,
                                 std::optional<ObservablePath> prefix,
                                 typename Base::RequestGenerator generator,
                                 typename Base::ResponseReceiver receiver,
                                 CacheReceiver cacheReceiver,
                                 std::optional<Seconds> interval = std::nullopt,
                                 IMotorEventsProvider* motorEventsProvider = nullptr)
      : Base(executor, pushHandler, std::move(prefix), std::move(generator), std::move(receiver),
             interval, motorEventsProvider),
        _cache(cache),
        _cacheReceiver(std::move(cacheReceiver)) {}

  CachedRequestObservableHandler& SetCacheRecivier(CacheReceiver cacheReceiver) {
    _cacheReceiver = std::move(cacheReceiver);
    return *this;
  }

  std::optional<TR> GetCachedEntry(const ObservablePath& path) const {
    return _cacheReceiver ? _cacheReceiver(path) : std::nullopt;
  }

 protected:
  T GenerateRequest(const ObservablePath& path) override {
    // The base calls _generator unchecked, which holds because RequestNotify returns early when
    // there is none.
    T request = Base::GenerateRequest(path);
    request.CopyCacheKeys(GetCachedEntry(path));
    return request;
  }

  void ReceiveResponse(const ObservablePath& path, std::optional<TR> response) override {
    // Failures and answers whose IsCacheOk is true end here, so unlike in the base class the
    // receiver hears nothing of them. Other answers go through the cache first, and the receiver
    // gets what DoCache returns.
    if (response && !response->IsCacheOk())
      Base::ReceiveResponse(path, _cache.DoCache(std::move(*response)));
  }

 private:
  OrbellCache& _cache;
  CacheReceiver _cacheReceiver;
};

}  // namespace tessary::orbell
