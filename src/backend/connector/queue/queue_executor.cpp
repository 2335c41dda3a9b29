/*
 * Moves requests through a pipeline driven by Update, at most one step per queue in each call.
 * Submit fills the envelope, makes a raw request and files it under its QueueId, or holds it for a
 * login. Tick then waits out a back-off, starts the front job or finishes the one in flight, and
 * Finish picks the path for an answer, a server error, a bad status or a retry. Receivers and
 * listeners run inside these steps and may log out, queue more or end the executor, so the code
 * works on local copies and checks a LifeSign where it goes on afterwards.
 */
#include "backend/connector/queue/queue_executor.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <ranges>
#include <utility>
#include <vector>

#include "backend/connector/records/user_records.h"
#include "backend/connector/support/connector_log.h"
#include "backend/connector/support/utils.h"
#include "platform/core/async/main_loop.h"
#include "platform/core/text/strings.h"
#include "platform/core/time/clock.h"

namespace tessary::orbell {

namespace {

constexpr Seconds kFirstBackOff = 5s;
constexpr Seconds kLongestBackOff = 120s;
constexpr int kFirstFailureStatus = 400;

// Application 1 has its own versions of the common endpoints, but for these.
constexpr int kApplicationWithOwnPaths = 1;
constexpr std::array kAlwaysCommon{"listExternalInvites", "registerCustomEvent",
                                   "registerCustomEventBatch"};

}  // namespace

// The fallback handler reads _options, not the moved-from parameter, so _options must stay
// declared before _fallback.
QueueExecutor::QueueExecutor(ExecutorOptions options, IPersistence* persistence,
                             std::shared_ptr<HttpExecutor> transport)
    : _options(std::move(options)),
      _persistence(persistence),
      _transport(std::move(transport)),
      _fallback(*this, _options.ApiUrl, _options.Fallback),
      _persisted(persistence) {
  AtEnd([this] { _jobsOwner->EndLifetime(); });
}

void QueueExecutor::UpdateApplicationActivity(orbell::ApplicationActivityStatus status, bool send) {
  _activity = std::move(status);
  if (send && IsLoggedIn()) QueueRequest(RequestUpdateOnlinePresence());
}

int QueueExecutor::GetRequestsOut() const {
  std::size_t count = 0;
  for (const auto& [id, queue] : _queues) count += queue->Jobs.size();
  return static_cast<int>(count);
}

void QueueExecutor::Listen(TypeId requestType, const Owner& owner, ResponseListener listener) {
  _listeners[requestType].Subscribe(owner, [requestType, listener = std::move(listener)](
                                               const Response& response) {
    Guarded(fmt::format("An error occured when executing a request listener ({}) ", *requestType),
            [&] { listener(response); });
  });
}

void QueueExecutor::Unlisten(TypeId requestType, const Owner& owner) {
  _listeners[requestType].Unsubscribe(owner);
}

// The envelope must be filled before the raw request is made from it. The copy is stored before
// Enqueue, so that a refusal as a duplicate can remove it again.
void QueueExecutor::Submit(Submission submission, QueueOptions options) {
  FillEnvelope(submission.Envelope);
  const auto request = std::make_shared<RawRequest>(
      _coding.CreateRawRequest(submission.Envelope, submission.Record, submission.Api));
  request->RequestType = submission.Type;
  request->LimitedRetries = options.LimitedRetries;
  request->RetryLimit = options.RetryLimit;
  if (request->Persisted) _persisted.Add(request, UserId);
  Enqueue({request, submission.Answer, submission.AnswerFields, std::move(submission.Receive)},
          options.First);
}

void QueueExecutor::FillEnvelope(RequestBase& envelope) const {
  envelope.Platform = Platform;
  envelope.DeviceModel = DeviceModel;
  envelope.OSVersion = OSVersion;
  envelope.Version = Version;
  envelope.Locale = Locale;
  envelope.Premium = Premium;
  // Optional identifiers are written only when known, so a value that the record already carries
  // is not replaced by an empty one.
  if (AdvertisingId) envelope.AdvertisingId = AdvertisingId;
  if (DeviceId) envelope.DeviceId = DeviceId;
  if (ClientGeneratedId) envelope.ClientGeneratedId = ClientGeneratedId;
  if (AttributionProviderId) envelope.AttributionProviderId = AttributionProviderId;
  envelope.ApplicationId = _options.ApplicationID;
  envelope.ApplicationKey = _options.ApplicationKey;
  envelope.ApplicationActivityStatus = _activity;
}

void QueueExecutor::Enqueue(QueueJob job, bool first) {
  RawRequest& request = *job.Request;
  // A held job skips the duplicate check for now; it is checked when QueueWaitingForLogin passes
  // it through here again.
  if (request.RequiresLogin && IsLoggedOut()) return _waitingForLogin.push_back(std::move(job));

  auto& queue = _queues[request.QueueId];
  if (!queue) queue = std::make_shared<Queue>();
  // Only waiting jobs are compared. The one in flight has left Jobs, so an equal request can be
  // queued behind it.
  const auto isEqual = [&](const QueueJob& other) {
    return other.Request->URI == request.URI && other.Request->Data == request.Data;
  };
  if (request.AllowDuplicate || std::ranges::none_of(queue->Jobs, isEqual)) {
    queue->Jobs.insert(first ? queue->Jobs.begin() : queue->Jobs.end(), std::move(job));
    return;
  }
  const std::string refusal = fmt::format("Cannot queue duplicate request({})", request.URI);
  CoreLogger::LogWarning(refusal + ":" + MaskedText(request.Data));
  // Its twin goes out already: kept on the disk, the copy would go out too after the next login.
  // And its sender hears of the refusal, rather than waiting for an answer that never comes.
  _persisted.Remove(request);
  Fail(job, refusal, ConnectorErrorReason::DuplicateRequest);
}

// Comparing addresses works because LoadForReplay returns the very objects that were added. All
// three places are searched: held for login, waiting in a queue, and in flight.
bool QueueExecutor::IsPending(const RawRequest& request) const {
  const auto carriesIt = [&](const QueueJob& job) { return job.Request.get() == &request; };
  return std::ranges::any_of(_waitingForLogin, carriesIt) ||
         std::ranges::any_of(_queues, [&](const auto& entry) {
           const Queue& queue = *entry.second;
           return std::ranges::any_of(queue.Jobs, carriesIt) ||
                  (queue.Current && carriesIt(queue.Current->Job));
         });
}

void QueueExecutor::QueuePersistedRequests() {
  if (IsLoggedOut()) return;
  // Ahead of what is queued already, in the order they were made: each goes to the front, so they
  // are queued last first. Sent newest first, a later change would be undone by an earlier one.
  PersistedRequests::List stored = _persisted.LoadForReplay(UserId);
  std::ranges::reverse(stored);
  for (const auto& request : stored) {
    // Without the pending check, a request that outlived a logout in memory would be sent twice. A
    // replayed job has no receiver, so its outcome only settles whether the stored copy is kept.
    if (!IsPending(*request)) Enqueue({request}, true);
  }
}

void QueueExecutor::QueueWaitingForLogin() {
  // The login is checked in each round because a refused duplicate calls its receiver, which may
  // log out. Enqueue would then put the job back on this list and the loop would not end.
  while (IsLoggedIn() && !_waitingForLogin.empty()) {
    QueueJob job = std::move(_waitingForLogin.front());
    _waitingForLogin.pop_front();
    Enqueue(std::move(job), false);
  }
}

void QueueExecutor::Logout(bool clearJobs, bool clearListeners) {
  // The identity goes first, so that requests queued by the tasks cancelled below count as logged
  // out.
  Session = "";
  UserId = 0;
  if (clearListeners) {
    for (auto& [type, listeners] : _listeners) listeners.Clear();
  }
  if (!clearJobs) return;
  // Each queue is emptied as well as dropped from the map, because Update may still hold it in its
  // snapshot and would otherwise go on to send its jobs.
  for (const auto& [id, queue] : _queues) *queue = {};
  _queues.clear();
  _waitingForLogin.clear();
  // Last, because the tasks that this cancels may queue new requests.
  std::exchange(_jobsOwner, std::make_unique<Owner>())->EndLifetime();
}

void QueueExecutor::Update() {
  if (Stop) return;
  // Ticking runs receivers that can add queues or clear the map, so the loop walks a snapshot
  // instead. The shared pointers keep a dropped queue valid for the rest of its tick.
  std::vector<std::shared_ptr<Queue>> queues;
  for (const auto& [id, queue] : _queues) {
    if (queue->Current || !queue->Jobs.empty() || queue->Wait > 0s) queues.push_back(queue);
  }
  const LifeSign alive = Life();
  for (const auto& queue : queues) {
    if (alive) Tick(*queue);
  }
}

void QueueExecutor::Tick(Queue& queue) {
  if (queue.Wait > 0s) {
    MainLoop& loop = MainLoop::Current();
    // For example, 10 s left at time scale 2 asks for a wake-up in 5 real seconds. A wait that has
    // just run out is clamped to zero, and the job starts in a later Update.
    queue.Wait -= loop.DeltaTime();
    // The retry is due in game time; the frame loop sleeps in real time.
    if (loop.TimeScale() > 0)
      loop.WakeAt(loop.RealTime() + std::max(queue.Wait, Seconds{}) / loop.TimeScale());
  } else if (!queue.Current) {
    // Stop is checked again because a queue ticked earlier in the same Update may have received a
    // forced upgrade.
    if (!Stop && !queue.Jobs.empty() && _transport->CanReach(ApiUrl())) StartNext(queue);
  } else if (queue.Current->Http->Done()) {
    // The attempt moves to a local and leaves Current empty before Finish runs. A receiver that
    // logs out resets the queue, and the attempt must survive that.
    const Attempt attempt = *std::exchange(queue.Current, std::nullopt);
    Guarded("", [&] { Finish(queue, attempt); });
  }
}

void QueueExecutor::StartNext(Queue& queue) {
  const QueueJob job = std::move(queue.Jobs.front());
  queue.Jobs.pop_front();
  if (!Guarded("", [&] { queue.Current = Start(job); })) {
    // Dropped, and a persisted copy stays for the next login; the sender hears of it rather than
    // waiting for ever.
    Fail(job, "Failed to start the request (" + job.Request->URI + ")",
         ConnectorErrorReason::SerializationError);
  }
}

// Runs anew for every attempt, so a retry carries the present user, session and time. The order
// matters: the fields are set before signing, and the signed request is then serialized.
QueueExecutor::Attempt QueueExecutor::Start(const QueueJob& job) {
  RawRequest& request = *job.Request;
  request.Data["userId"] = UserId;
  request.Data["session"] = ToJson(Session);
  request.Data["localTimestamp"] = std::to_string(Utils::GetLocalEpochTimestamp());
  request.Data["localTimeZone"] = TimeZoneId.empty() ? Clock::LocalZone().Id() : TimeZoneId;
  // On the server's clock: a request sent long after it was queued is stamped as it goes.
  Orbell::SignRequest(request, _options.SigningMixIn,
                      Utils::GetEpochTimestamp() + _serverClockAhead);

  // Sent is kept with the attempt because its key and salt are needed again to decode the answer.
  Attempt attempt{job, UrlOf(request), Orbell::SerializeRequest(request, _options.SharedKey)};
  const HttpExecutor::Headers headers{
      {"Content-Type", "application/json"},
      {"User-Agent", UserAgent},
      {std::string(kVectorHeader), ToHex(attempt.Sent.EncryptionSalt, HexCase::Upper)},
      {std::string(kKeyVersionHeader), std::to_string(_options.SharedKeyVersion)},
      {std::string(kCompressionHeader), "True"},
  };
  if (LogHTTPBodies) {
    CoreLogger::Log(
        fmt::format("Request({})({}):{}", request.QueueId, attempt.Url, MaskedText(request.Data)));
  }
  attempt.Http = _transport->Request(attempt.Url, attempt.Sent.EncryptedBody, headers);
  return attempt;
}

std::string QueueExecutor::UrlOf(const RawRequest& request) const {
  const auto endsIt = [&](const char* name) { return request.URI.ends_with(name); };
  // For application 1, "/common/" in the path becomes "/vessimo/" unless the URI ends with one of
  // the common names. Other applications use the URI unchanged.
  const bool hasOwnPath = _options.ApplicationID == kApplicationWithOwnPaths &&
                          std::ranges::none_of(kAlwaysCommon, endsIt);
  return ApiUrl() + (hasOwnPath ? ReplaceAll(request.URI, "/common/", "/vessimo/") : request.URI);
}

void QueueExecutor::Finish(Queue& queue, const Attempt& attempt) {
  const HttpResponse& http = *attempt.Http;
  const int status = http.Status();
  // A kStatusServerError reply counts neither as a failure nor as a success for the fallback. A
  // 404 is reported as failed, while a 302 is not reported, though both end in OnInvalidStatus.
  if (http.Error() || (status >= kFirstFailureStatus && status != kStatusServerError)) {
    _fallback.ReportFailedRequest(status, http.ErrorMessage());
  } else if (status == kStatusOk) {
    _fallback.ReportSuccessfulRequest();
  }

  if (http.Error()) return OnNetworkFailure(queue, attempt);
  if (status != kStatusOk && status != kStatusServerError) return OnInvalidStatus(attempt);
  // The server has replied, so the next network failure starts again from the shortest wait.
  queue.LastBackOff = {};
  std::optional<std::string> decoded;
  if (LogHTTPBodies) decoded = LogAnswer(attempt);
  status == kStatusOk ? OnAnswer(attempt) : OnServerError(attempt, decoded);
}

void QueueExecutor::Queue::BackOff() {
  // Starting from zero, successive failures wait 5, 10, 20, 40, 80 and then 120 seconds, since 160
  // is clamped.
  Wait = LastBackOff = std::clamp(2 * LastBackOff, kFirstBackOff, kLongestBackOff);
}

void QueueExecutor::OnNetworkFailure(Queue& queue, const Attempt& attempt) {
  RawRequest& request = *attempt.Job.Request;
  // With RetryLimit 3 and Retries starting at 0, three failures are retried and the fourth ends
  // the job. Without LimitedRetries this branch is not taken.
  if (request.LimitedRetries && request.Retries >= request.RetryLimit) {
    queue.LastBackOff = {};
    _persisted.Remove(request);
    const std::string message = fmt::format("max({}) ({}) retries reached for {}, aborting!!",
                                            request.QueueId, request.RetryLimit, attempt.Url);
    CoreLogger::Log(message);
    return Fail(attempt.Job, message, ConnectorErrorReason::ConnectionLost);
  }

  queue.BackOff();
  const std::string failed =
      fmt::format("Request({})({}): Failed to connect", request.QueueId, attempt.Url);
  if (request.LimitedRetries) {
    CoreLogger::Log(fmt::format("{}, retry attempts: {} - Next retry in {} seconds", failed,
                                request.Retries, queue.Wait.count()));
    ++request.Retries;
  } else {
    CoreLogger::Log(fmt::format("{}, retrying in {} sec, reason={}", failed, queue.Wait.count(),
                                attempt.Http->ErrorMessage()));
  }
  // Back at the front, the job keeps its place while the wait holds up the whole queue. Enqueue
  // also holds it for a login if the player has logged out meanwhile.
  Enqueue(attempt.Job, true);
}

void QueueExecutor::OnServerError(const Attempt& attempt,
                                  const std::optional<std::string>& decoded) {
  const ByteView body = attempt.Http->Body();
  ErrorPtr error;
  try {
    error = std::make_shared<ServerError>(
        decoded ? Orbell::DeserializeErrorResponse(*decoded)
                : Orbell::DeserializeErrorResponse(body, attempt.Sent));
  } catch (const std::exception&) {
    // An unreadable error body still yields a ServerError, so the receiver gets an error of the
    // usual type.
    error = std::make_shared<ServerError>(Orbell::CreateInternalServerError(
        LogHTTPBodies ? "The response body could not be deserialized. Interpreted as an UTF8 "
                        "string, the response body was: " +
                            BytesToText(body)
                      : "Unknown server error; could not deserialize response body."));
  }
  if (IsServerError(error, ServerError::kTicketOutOfTime)) {
    // Nothing of it was done. The device's clock is off: signed again on the server's, it goes
    // out again at once; refused again, it stays on the disk for the next login.
    const auto serverTime = static_cast<const ServerError&>(*error).ServerTime;
    // If the server says 1000 and the device 940, the offset becomes 60 and is added to every
    // later stamp.
    if (serverTime > 0) _serverClockAhead = serverTime - Utils::GetEpochTimestamp();
    // Restamped limits this to one resend per job, so a server that keeps refusing cannot cause an
    // endless loop. The receiver is not called yet, as the copy carries it along.
    if (!attempt.Job.Restamped && serverTime > 0) {
      QueueJob again = attempt.Job;
      again.Restamped = true;
      return Enqueue(std::move(again), true);
    }
  } else if (IsServerError(error, ServerError::kForceUpgrade)) {
    // Its subscribers hear of it first, then every queue stops. A persisted request stays, for
    // the next version of the game to send.
    ForceUpgradeReceivedEvent.RaiseGuarded();
    Stop = true;
  } else {
    _persisted.Remove(*attempt.Job.Request);
  }
  Deliver(attempt.Job, error);
}

void QueueExecutor::OnInvalidStatus(const Attempt& attempt) {
  const int status = attempt.Http->Status();
  CoreLogger::LogWarning(fmt::format("server returned an invalid status code ({})", status));
  // Unlike a network failure, a bad status is final: there is no retry, and the stored copy goes
  // too.
  _persisted.Remove(*attempt.Job.Request);
  Fail(attempt.Job, fmt::format("invalid status code ({}", status),
       ConnectorErrorReason::InvalidHTTPStatusCode);
}

void QueueExecutor::OnAnswer(const Attempt& attempt) {
  const QueueJob& job = attempt.Job;
  // Removed before the body is read, so an answer that cannot be parsed does not make the request
  // go out again after the next login.
  _persisted.Remove(*job.Request);
  if (!job.Answer) return;

  const auto read = [&] {
    _coding.DeserializeResponse(attempt.Http->Body(), attempt.Sent, job.AnswerFields);
  };
  if (!Guarded(fmt::format("An error occurred when deserializing a response body ({}) ",
                           job.Request->URI),
               read)) {
    return Fail(job, "Failed to deserialize response body.",
                ConnectorErrorReason::DeserializationError);
  }
  // The receiver may end the executor, and _listeners with it, so the listeners are raised only if
  // it is still alive.
  const LifeSign alive = Life();
  Deliver(job, nullptr);
  if (alive) _listeners[job.Request->RequestType].Raise(*job.Answer);
}

std::optional<std::string> QueueExecutor::LogAnswer(const Attempt& attempt) const {
  const std::string start =
      fmt::format("Received Response({})({}): ", attempt.Job.Request->QueueId, attempt.Url);
  const ByteView body = attempt.Http->Body();
  const bool succeeded = attempt.Http->Status() == kStatusOk;
  // A success with an empty body has nothing to decode, so only the heading is logged.
  if (succeeded && body.empty()) {
    CoreLogger::Log(start);
    return std::nullopt;
  }
  try {
    std::string text = Orbell::DeserializeResponseToString(attempt.Sent.EncryptionKey,
                                                           attempt.Sent.EncryptionSalt, body);
    const std::string line = start + ReadableText(ParseJson(text));
    succeeded ? CoreLogger::Log(line) : CoreLogger::LogWarning(line);
    return text;
  } catch (const std::exception&) {
    CoreLogger::LogError(start + "invalid error body=" + BytesToText(body));
    return std::nullopt;
  }
}

// On an error the receiver gets a null answer, so it must look at the error first. Nothing here
// touches the executor's state, which the receiver may have ended.
void QueueExecutor::Deliver(const QueueJob& job, const ErrorPtr& error) {
  if (!job.Receive) return;
  Guarded(fmt::format("An error occured when executing a request receiver ({}) ", job.Request->URI),
          [&] { job.Receive(error ? nullptr : job.Answer.get(), error); });
}

void QueueExecutor::Fail(const QueueJob& job, std::string message, ConnectorErrorReason reason) {
  Deliver(job, std::make_shared<ConnectorError>(std::move(message), reason));
}

}  // namespace tessary::orbell
