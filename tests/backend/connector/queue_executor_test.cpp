/*
 * Drives the request queues end to end against a scripted server and on a simulated clock. A test
 * sets a script for a path, queues or sends requests, advances the loop and then reads what
 * arrived, through Calls for the raw traffic and Sent for one field across all calls. Restart
 * stands for the app being killed: what was persisted goes out after the next LogIn, and the list
 * of calls carries on across it. Together the tests fix the order, retry, signing and logout rules
 * of the executor.
 */
#include <future>

#include "backend/connector/http/mock_http_executor.h"
#include "backend/connector/records/multiplayer_records.h"
#include "backend/connector/records/settings_records.h"
#include "backend/connector/records/user_records.h"
#include "backend/connector/support/connector_fixture.h"
#include "platform/core/crypto/aes.h"
#include "platform/core/crypto/digest.h"
#include "platform/core/crypto/gzip.h"
#include "platform/core/net/curl_http_client.h"

namespace tessary::orbell {
namespace {

using testing::ElementsAre;
using enum ConnectorErrorReason;

class QueueExecutorTest : public ConnectorTest {
 protected:
  // A persisted request that shows in Sent("eventName").
  void QueueEvent(std::string name) {
    executor->QueueRequest(RequestRegisterCustomEvent{.EventName = std::move(name)});
  }

  // Gives nullopt when the task succeeds. Only a ConnectorError is turned into a reason; an
  // exception of an unrelated type goes on to the test.
  template <class T>
  std::optional<ConnectorErrorReason> ReasonOf(const Task<T>& task) {
    try {
      Await(task, 200s);
    } catch (const ConnectorError& error) {
      return error.Reason;
    }
    return std::nullopt;
  }

  // The first call has nothing before it, so n calls give n - 1 waits. The cast drops fractions,
  // which hides the small delay of a loop step.
  std::vector<int> WaitsBetweenCallsOf(std::string_view path) {
    std::vector<int> waits;
    std::optional<Seconds> last;
    for (const Call& call : Calls()) {
      if (call.Path != path) continue;
      if (last) waits.push_back(static_cast<int>((call.Time - *last).count()));
      last = call.Time;
    }
    return waits;
  }
};

TEST_F(QueueExecutorTest, SignsCompressesAndEncryptsARequestAndReadsItsAnswer) {
  executor->Version = "1.2";
  executor->UserAgent = "Agent/1";
  executor->DeviceId = "device";
  executor->Coding().AddGlobalTrackVar({"a", 1});
  executor->Coding().AddGlobalTrackVar({"b", [] { return true; }});
  LogIn();
  // The padded, upper-case value must still read as true through ToBool.
  On("game/common/settings", Answer(R"({"properties":{"key":"k","value":" TRUE "}})"));
  RequestSettings request;
  // The request's own value wins over the global of the same name: "a" goes out as 0.5, not 1. The
  // global "b" is a function, and its result is sent as "True".
  request.TrackVar("a", 0.5);
  EXPECT_TRUE(Await(executor->Send(request)).GetProperty("k")->ToBool());

  const Call call = Calls().at(0);
  const auto header = [&](const char* name) { return call.Headers.find(name)->second; };
  EXPECT_EQ(header("Content-Type"), "application/json");
  EXPECT_EQ(header("User-Agent"), "Agent/1");
  EXPECT_EQ(header("request-version"), "2");
  EXPECT_EQ(header("X-Orbell-GZIP-Compression"), "True");
  EXPECT_THAT(header("payload-session"), testing::MatchesRegex("[0-9A-F]{32}"));
  // Undone in the reverse of the sending order: decrypt with this call's vector, then decompress.
  // The text starts with a UTF-8 byte order mark ahead of the JSON.
  EXPECT_THAT(BytesToText(GzipDecompress(AesDecrypt(call.Body, kKey, call.Vector))),
              testing::StartsWith("\xEF\xBB\xBF{\""));

  const auto timestamp = GetMember<std::string>(call.Envelope, "timestamp");
  EXPECT_NEAR(std::stod(timestamp), Clock::UtcNow().ToUnixMilliseconds(), 100);
  // The pieces are joined without separators, so their order is part of the protocol. The version
  // 1.2 sits between Mix123 and the request name, and the timestamp must be the very text sent in
  // the envelope.
  EXPECT_EQ(GetMember<std::string>(call.Envelope, "ticket"),
            ToHex(Sha1("Mix1231.2settingss3cret-7" + timestamp)));
  EXPECT_EQ(Sent("tracks"), R"([{"key":"a","value":"0.5"},{"key":"b","value":"True"}])");
  EXPECT_EQ(Sent("userId") + Sent("deviceId") + Sent("advertisingId"), R"(7"device"null)");
}

TEST_F(QueueExecutorTest, ALoginGoesOutLoggedOutAndItsRefusalIsAServerError) {
  executor->AdvertisingId = "the executor's";
  On("user/login", Answer(R"({"message":"wrong password","description":"x","key":"k"})", 500));
  // Queued before any login, so it has to stay back while the login request itself goes out.
  QueueEvent("held");
  ErrorPtr error;
  executor->QueueRequest(RequestLogin(), owner, [&](auto user, ErrorPtr failure) {
    EXPECT_FALSE(user);
    error = failure;
  });
  loop.Advance(1s);
  ASSERT_TRUE(IsServerError(error, ServerError::kWrongPassword));
  EXPECT_EQ(error->Message, R"(Server returned an error "wrong password" with description "x")");
  // The login carries no session and not the advertising id set on the executor. Sent("eventName")
  // adds nothing, since the held event never left.
  EXPECT_EQ(Sent("session") + Sent("advertisingId") + Sent("eventName"), R"(null"")");
  EXPECT_THROW(Await(executor->Send(RequestLogin())), ServerError);
}

TEST_F(QueueExecutorTest, BacksOffWithNewVectorsWhileOtherQueuesRun) {
  LogIn();
  On("commerce/getBalance", HangUp);
  const auto balance = executor->Send(RequestGetBalance());
  loop.Advance(2s);
  // Settings get through within a second while the balance request is waiting for a retry, so a
  // failing queue does not block another.
  Await(executor->Send(RequestSettings()), 1s);
  loop.Advance(400s, 100ms);
  // The wait doubles from 5 seconds and stops growing at 120. These seven add up to 395 seconds,
  // which fits into the time advanced; an eighth would not.
  EXPECT_THAT(WaitsBetweenCallsOf("/api/commerce/getBalance"),
              ElementsAre(5, 10, 20, 40, 80, 120, 120));
  // Each attempt is encrypted anew; a retry must not reuse the vector of the first.
  EXPECT_NE(Calls().front().Vector, Calls().back().Vector);

  // This is 2^53 + 1, which a double cannot hold, so the amount must be read as an integer all the
  // way.
  On("commerce/getBalance", Answer(R"({"amount":9007199254740993})"));
  // The longest wait is 120 seconds, so 130 is enough to reach the next attempt.
  EXPECT_EQ(Await(balance, 130s).Amount, 9007199254740993);
  On("commerce/getBalance", HangUp);
  EXPECT_EQ(
      ReasonOf(executor->Send(RequestGetBalance(), {.LimitedRetries = true, .RetryLimit = 1})),
      ConnectionLost);
  // The success in between reset the back-off: the new request waits 5 seconds again, not 120.
  EXPECT_EQ(WaitsBetweenCallsOf("/api/commerce/getBalance").back(), 5);
}

TEST_F(QueueExecutorTest, TheFallbackAddressTakesOverAfterThreeFailuresForAWhile) {
  // The working address moves to the fallback, and the main one becomes a port where nothing is
  // expected to listen.
  options.Fallback.Url = std::exchange(options.ApiUrl, "http://127.0.0.1:1/api/");
  Restart();
  LogIn();
  const auto balance = executor->Send(RequestGetBalance());
  // Attempts fall at about 0, 5 and 15 seconds. At 14 only two have failed, so the main address is
  // still in use; the third failure brings the switch.
  loop.Advance(14s);
  EXPECT_EQ(executor->ApiUrl(), options.ApiUrl);
  Await(balance);
  EXPECT_THAT(Sent("batchedEvents"), testing::HasSubstr("url_fallback_used"));
  EXPECT_EQ(log.Count("Url fallback used!"), 1);
  clock.Jump(900s);
  // After 900 seconds the executor goes back to the main address by itself.
  EXPECT_EQ(executor->ApiUrl(), options.ApiUrl);
}

TEST_F(QueueExecutorTest, PersistedRequestsRunOnceAndInOrderAfterAKill) {
  LogIn();
  QueueEvent("a");
  QueueEvent("b");
  Restart();
  executor->UserId = 7;  // known from the last run, but there is no session yet
  QueueEvent("c");
  LogIn();
  loop.RunFrame();
  LogIn();  // again, with one in flight and two queued
  loop.Advance(1s);
  // Whatever was still on the disk would go out once more after this restart. The list ending at
  // "c" shows that each event was removed once it was answered.
  Restart();
  LogIn();
  loop.Advance(1s);
  EXPECT_EQ(Sent("eventName"), R"("a" "b" "c")");
}

// A server three hours ahead of the device takes stamps within two minutes of its clock. A request
// kept on the disk over days goes out stamped as it is sent; refused for its stamp, it is signed
// again on the server's clock, which the queue keeps for what follows.
TEST_F(QueueExecutorTest, ARequestSentLateIsSignedAnewOnTheServersClock) {
  // Reads the simulated clock at every call, so the three-hour lead holds after a jump too.
  const auto serverNow = [] { return (Clock::UtcNow() + TimeSpan(3h)).ToUnixMilliseconds(); };
  bool refusesAll = false;
  const auto server = [&](const Call& call, httplib::Response& response) {
    const std::int64_t stamp = std::stoll(GetMember<std::string>(call.Envelope, "timestamp"));
    const std::int64_t now = serverNow();
    if (!refusesAll && std::abs(stamp - now) <= 120'000) return;
    // The refusal carries the server's time, the only thing from which the queue can learn how far
    // its own clock is off.
    Answer(fmt::format(R"({{"message":"ticket out of time","serverTime":{}}})", now),
           kStatusServerError)(call, response);
  };
  const auto stamps = [&] {
    std::vector<std::int64_t> found;
    for (const Call& call : Calls()) {
      const auto stamp = GetMember<std::string>(call.Envelope, "timestamp");
      // Checks each ticket against its own stamp, so a request with a new stamp but its old
      // signature would fail here. With no version set, the name follows Mix123 directly.
      EXPECT_EQ(GetMember<std::string>(call.Envelope, "ticket"),
                ToHex(Sha1("Mix123registerCustomEvents3cret-7" + stamp)));
      found.push_back(std::stoll(stamp));
    }
    return found;
  };

  LogIn();
  // The hang-up leaves "a" unanswered, and so still persisted when the restart comes.
  On("game/common/registerCustomEvent", HangUp);
  QueueEvent("a");
  loop.Advance(1s);
  Restart();
  clock.Jump(TimeSpan(48h));
  On("game/common/registerCustomEvent", server);
  LogIn();
  loop.Advance(1s);
  // Cut off, refused for its stamp, and signed again.
  EXPECT_EQ(Sent("eventName"), R"("a" "a" "a")");
  EXPECT_NEAR(stamps().back(), serverNow(), 2000);
  QueueEvent("b");
  loop.Advance(1s);
  // A single call for "b": the offset learned from the refusal of "a" is already applied.
  EXPECT_EQ(Sent("eventName"), R"("a" "a" "a" "b")");
  EXPECT_NEAR(stamps().back(), serverNow(), 2000);

  // Refused again after it was signed anew, it is kept for the next login.
  refusesAll = true;
  QueueEvent("c");
  loop.Advance(1s);
  refusesAll = false;
  Restart();
  LogIn();
  loop.Advance(1s);
  // "c" goes out twice before the restart, as sent and as signed again. It goes out twice after it
  // as well, because the new run starts on the device's clock and has to be refused once to learn
  // the offset.
  EXPECT_EQ(Sent("eventName"), R"("a" "a" "a" "b" "c" "c" "c" "c")");
  Restart();
  LogIn();
  loop.Advance(1s);
  // Three calls for "a", one for "b" and four for "c" make eight. The last restart adds none, so
  // nothing accepted was kept.
  EXPECT_EQ(Calls().size(), 8u);
}

TEST_F(QueueExecutorTest, ForceUpgradeStopsEveryQueueAndKeepsWhatIsPersisted) {
  LogIn();
  int upgrades = 0;
  // Told before the queues stop.
  executor->ForceUpgradeReceivedEvent.Subscribe(owner,
                                                [&] { upgrades += executor->Stop ? 10 : 1; });
  // Only the first event reaches the server. Its refusal stops the other queues as well, so the
  // balance request below is never sent.
  On("game/common/registerCustomEvent", Answer(R"({"message":"force upgrade"})", 500));
  QueueEvent("a");
  QueueEvent("b");
  loop.Advance(1s);
  executor->QueueRequest(RequestGetBalance());
  loop.Advance(1s);
  // A value of 1 means one notice, given while Stop was still false; a later one would have added
  // 10.
  EXPECT_EQ(upgrades, 1);
  EXPECT_EQ(Calls().size(), 1);

  On("game/common/registerCustomEvent", nullptr);
  Restart();
  LogIn();
  loop.Advance(1s);
  // The refused "a" was kept along with the unsent "b", so both go out after the restart, in their
  // old order.
  EXPECT_EQ(Sent("eventName"), R"("a" "a" "b")");
}

TEST_F(QueueExecutorTest, ADuplicateIsRefusedOnlyWhileItsTwinWaitsAndIsNotKept) {
  LogIn();
  const RequestMultiplayerJoinRoom join{.RoomId = "r"};
  executor->QueueRequest(join);
  EXPECT_EQ(ReasonOf(executor->Send(join)), DuplicateRequest);
  // One frame puts the first join on its way. It no longer waits in the queue, so an equal request
  // is accepted from here on.
  loop.RunFrame();
  EXPECT_EQ(ReasonOf(executor->Send(join)), std::nullopt);
  Restart();
  LogIn();
  loop.Advance(1s);
  // The first join and the accepted second one. Had the refused twin been persisted, the restart
  // would have sent a third.
  EXPECT_EQ(Calls().size(), 2);
}

TEST_F(QueueExecutorTest, AnUnusableAnswerIsAnErrorAndTheQueueGoesOn) {
  const auto raw = [](int status, std::string body) {
    return [=](const Call&, httplib::Response& response) {
      response.status = status;
      response.body = body;
    };
  };
  const auto endless = [](const Call&, httplib::Response& response) {
    // The provider never reports an end, so this case finishes only because the client gives up on
    // a body that keeps growing.
    response.set_chunked_content_provider(
        "application/json",
        [block = std::string(1 << 20, 'x')](std::size_t, httplib::DataSink& sink) {
          return sink.write(block.data(), block.size());
        });
  };
  const auto cutShort = [](const Call& call, httplib::Response& response) {
    Answer(R"({"amount":1})")(call, response);
    // Taking off exactly one AES block keeps a length made of whole blocks, so a check of the
    // length alone would not notice the cut.
    response.body.resize(response.body.size() - kAesBlockSize);
  };
  std::promise<void> release;
  // The handler blocks its server thread until the promise is set. A shared_future is needed
  // because the script is copied when it is installed, and a plain future cannot be copied.
  const auto silent = [released = release.get_future().share()](const Call&, httplib::Response&) {
    CurlHttpClient::AnnounceStall();
    released.wait();
  };
  const std::pair<Script, ConnectorErrorReason> cases[] = {
      {raw(200, "garbled"), DeserializationError},
      {cutShort, DeserializationError},
      {Answer(R"({"amount":[]})"), DeserializationError},
      {raw(404, ""), InvalidHTTPStatusCode},
      {endless, InvalidHTTPStatusCode},
      {HangUp, ConnectionLost},
      {silent, ConnectionLost},
  };
  LogIn();
  for (const auto& [script, reason] : cases) {
    On("commerce/getBalance", script);
    // With no retries allowed, the first failure comes out as its own reason. All cases use the
    // same queue, so each one also shows that the failure before it did not block the queue.
    EXPECT_EQ(
        ReasonOf(executor->Send(RequestGetBalance(), {.LimitedRetries = true, .RetryLimit = 0})),
        reason);
  }
  // Lets the silent handler return; until then it would hold its server thread.
  release.set_value();
  // Unlike the 404 above, a 500 counts as the server's own refusal even when its body cannot be
  // read, and a general message stands in.
  On("commerce/getBalance", raw(500, "garbled"));
  EXPECT_THAT([&] { Await(executor->Send(RequestGetBalance())); },
              testing::ThrowsMessage<ServerError>(testing::HasSubstr("internal error")));
}

TEST_F(QueueExecutorTest, AStartThatFailsGivesTheReceiverAnError) {
  // AES takes keys of 16, 24 or 32 bytes, so with 5 the request fails while it is being prepared.
  // The error must still arrive through the task, or the caller would wait forever.
  options.SharedKey.resize(5);
  Restart();
  EXPECT_EQ(ReasonOf(executor->Send(RequestLogin())), SerializationError);
}

TEST_F(QueueExecutorTest, AReceiverMayLogOutAndNothingGoesOutAsTheNextPlayer) {
  LogIn();
  // The logout runs inside the delivery of an answer, while one request is in flight and another
  // is queued behind this one. Both must end as canceled and not stay pending.
  executor->QueueRequest(RequestSettings(), owner,
                         [&](auto, auto) { executor->Logout(true, true); });
  const auto inFlight = executor->Send(RequestGetBalance());
  const auto queued = executor->Send(RequestSettings());
  loop.Advance(1s);
  EXPECT_TRUE(inFlight.IsCanceled());
  EXPECT_TRUE(queued.IsCanceled());

  QueueEvent("waiting for a login");
  executor->Logout(true, false);
  LogIn(8);
  QueueEvent("new");
  loop.Advance(1s);
  // The two sevens are the first settings request and the balance. The event left waiting by the
  // logged-out player is dropped, so the only call as player 8 is "new".
  EXPECT_EQ(Sent("userId"), "7 7 8");
}

TEST_F(QueueExecutorTest, ListenersFollowTheReceiverAndSurviveEachOthersFailures) {
  LogIn();
  std::string order;
  // Every callback notes itself and then throws, so a letter after the first proves that the
  // failure before it was contained.
  const auto note = [&](char who) {
    return [&order, who](const auto&, const auto&) {
      order += who;
      throw std::runtime_error("oops");
    };
  };
  Owner second;
  executor->ListenToRequests<RequestSettings, RequestGetBalance>(owner, note('1'));
  executor->ListenToRequests<RequestSettings>(second, note('2'));
  executor->QueueRequest(RequestSettings(), owner, note('r'));
  loop.Advance(1s);
  executor->UnsubscribeFromRequests<RequestSettings>(owner);
  executor->QueueRequest(RequestSettings(), second, note('r'));
  second.EndLifetime();
  loop.Advance(1s);
  // The first answer reaches the receiver, then the listeners in the order they subscribed. The
  // second reaches nobody: listener 1 has unsubscribed, and the end of the second owner's lifetime
  // silences both its receiver and listener 2.
  EXPECT_EQ(order, "r12");
}

TEST_F(QueueExecutorTest, LoggedBodiesHoldNoSecrets) {
  executor->LogHTTPBodies = true;
  LogIn();
  On("user/login", Answer(R"({"username":"Ada","session":"s3cret","deviceToken":"s3cret"})"));
  Await(executor->Send(RequestLogin{.User = {.Password = "s3cret"}}));
  Await(executor->Send(RequestSubscriptionLogin{.SubscriptionReceipt = "s3cret"}));
  // Shows that bodies were logged at all; without it, the two checks for absent text would pass on
  // an empty log.
  EXPECT_TRUE(log.Contains("Ada"));
  EXPECT_FALSE(log.Contains("s3cret"));
  EXPECT_FALSE(log.Contains("app-key"));

  // A refusal is read from the text that the log shows; an unreadable one is shown raw.
  On("commerce/getBalance", Answer(R"({"message":"wrong user","description":"a\nb"})", 500));
  EXPECT_THAT([&] { Await(executor->Send(RequestGetBalance())); },
              testing::ThrowsMessage<ServerError>(testing::HasSubstr(R"("wrong user")")));
  // The escaped line break in the answer appears in the log as a real one.
  EXPECT_TRUE(log.Contains(R"("description":"a
b")"));
  On("commerce/getBalance", [](const Call&, httplib::Response& response) {
    response.status = 500;
    response.body = "garbled";
  });
  EXPECT_THAT(
      [&] { Await(executor->Send(RequestGetBalance())); },
      testing::ThrowsMessage<ServerError>(testing::HasSubstr("the response body was: garbled")));
  EXPECT_TRUE(log.Contains("invalid error body=garbled"));
}

TEST_F(QueueExecutorTest, JobsWaitWhileTheDeviceIsOffline) {
  // The transport hands out one finished response with a good status, so the login can complete as
  // soon as the device is reachable.
  const auto transport = std::make_shared<MockHttpExecutor>([] {
    auto response = std::make_shared<MockHttpResponse>();
    response->IsDone = true;
    response->StatusCode = kStatusOk;
    return response;
  }());
  transport->Reachable = false;
  executor = std::make_unique<QueueExecutor>(options, nullptr, transport);
  const auto login = executor->Send(RequestLogin());
  loop.Advance(1s);
  // The job counts as out although the device is offline: it waits and is not failed.
  EXPECT_EQ(executor->GetRequestsOut(), 1);
  transport->Reachable = true;
  // The mock response is given no user, so the id keeps its default of 0.
  EXPECT_EQ(Await(login).UserId, 0);
}

}  // namespace
}  // namespace tessary::orbell
