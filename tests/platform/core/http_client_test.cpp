/*
 * Sends requests from the shared HTTP client to a local server whose routes echo, redirect, stay
 * silent or return a form. Requests give tasks that finish as the test runs frames of the
 * virtual-time loop, either directly or through Await. Network trouble arrives as a Failure value
 * in the answer, while cancelling ends the task itself. The silent route blocks a server thread
 * until the fixture is destroyed.
 */
#include <httplib.h>

#include <latch>

#include "platform/core/net/curl_http_client.h"
#include "platform/core/support/loop_test.h"
#include "platform/core/support/loopback_server.h"

namespace tessary {
namespace {

using httplib::Request;
using httplib::Response;

class HttpClientTest : public LoopTest {
 protected:
  // Runs before the members are destroyed. Without it a waiting /silent handler would never
  // return, and the server could not finish stopping.
  ~HttpClientTest() override { testOver.count_down(); }

  void AddRoutes(httplib::Server& routes) {
    routes.Get("/text",
               [](const Request&, Response& answer) { answer.set_content("hello", "text/plain"); });
    routes.Get("/moved", [](const Request& request, Response& answer) {
      answer.set_redirect(request.get_param_value("to"));
    });
    routes.Get("/silent", [this](const Request&, Response&) {
      // Comes before the wait, because nothing after it runs until the test ends.
      CurlHttpClient::AnnounceStall();
      testOver.wait();
    });
    routes.Post("/echo", [](const Request& request, Response& answer) {
      answer.set_header("Echo", request.get_header_value("Sign"));
      answer.set_content(request.body, "application/octet-stream");
    });
    routes.Post("/form", [](const Request& request, Response& answer) {
      // The answer joins both parts and repeats the file's content type, so one response shows
      // that the form arrived whole.
      const auto file = request.get_file_value("file");
      answer.set_content(request.get_file_value("key").content + file.content, file.content_type);
    });
  }

  // Declared before the server and so destroyed after it, since handlers may still be using it
  // while the server stops.
  std::latch testOver{1};
  LoopbackServer server{[this](httplib::Server& routes) { AddRoutes(routes); }};
  IHttpClient& client = IHttpClient::Shared();
};

TEST_F(HttpClientTest, InVirtualTimeTheAnswerComesOnTheNextFrame) {
  // Zero and 255 show that the body travels as raw bytes, not as text.
  const Bytes body{0, 255, 0, 7};
  const auto post = client.Send({.Method = "POST",
                                 .Address = server.Address("/echo"),
                                 .Headers = {{"Sign", "abc"}},
                                 .Body = body});
  const auto missing = client.Get(server.Address("/missing"));
  EXPECT_TRUE(post.IsPending());

  loop.RunFrame();
  EXPECT_EQ(post.Result().Body, body);
  EXPECT_EQ(post.Result().Header("echo"), "abc");
  // A 404 is still an answer: no network error, but no success either.
  EXPECT_EQ(missing.Result().Status, 404);
  EXPECT_FALSE(missing.Result().IsNetworkError());
  EXPECT_FALSE(missing.Result().IsSuccess());
}

TEST_F(HttpClientTest, PostsAMultipartFormAndReportsProgress) {
  const auto progress = std::make_shared<float>();
  const HttpResponse answer = Await(
      client.Send({.Method = "POST",
                   .Address = server.Address("/form"),
                   .Form = {{"key", ToBytes("value")}, {"file", ToBytes("JPEG"), "", "image/jpeg"}},
                   .UploadProgress = progress}));
  EXPECT_EQ(answer.Text(), "valueJPEG");
  EXPECT_EQ(answer.Header("Content-Type"), "image/jpeg");
  EXPECT_EQ(*progress, 1);
}

TEST_F(HttpClientTest, ASilentServerTimesOutInLoopTimeWhileOthersAreAnswered) {
  // After nine seconds and a frame the limit of 10s has not passed, and the other request is
  // served meanwhile; one more second ends the wait.
  const auto silent = client.Send({.Address = server.Address("/silent"), .Timeout = 10s});
  loop.Advance(9s);
  const auto other = client.Get(server.Address("/text"));
  loop.RunFrame();
  EXPECT_EQ(other.Result().Text(), "hello");
  EXPECT_TRUE(silent.IsPending());

  loop.Advance(1s);
  EXPECT_EQ(silent.Result().Failure, HttpFailure::Timeout);
}

TEST_F(HttpClientTest, CancellingEndsTheTask) {
  CancellationSource source;
  const auto silent = client.Get(server.Address("/silent"), source.Token());
  loop.RunFrame();
  source.Cancel();
  // The cancellation is checked after a further frame.
  loop.RunFrame();
  EXPECT_TRUE(silent.IsCanceled());
}

TEST_F(HttpClientTest, RefusesOtherSchemesForgedHeadersAndOversizedAnswers) {
  const std::string text = server.Address("/text");
  // A file address is refused as a request, while a redirect to one fails as a connection. A
  // redirect within the server is followed.
  EXPECT_EQ(Await(client.Get("file:///etc/passwd")).Failure, HttpFailure::InvalidRequest);
  EXPECT_EQ(Await(client.Get(server.Address("/moved?to=file:///etc/passwd"))).Failure,
            HttpFailure::Connection);
  EXPECT_EQ(Await(client.Get(server.Address("/moved?to=/text"))).Text(), "hello");
  // The line break would otherwise begin a second header, C.
  EXPECT_EQ(Await(client.Send({.Address = text, .Headers = {{"A", "b\r\nC: d"}}})).Failure,
            HttpFailure::InvalidRequest);
  // "hello" has five bytes, one more than allowed.
  EXPECT_EQ(Await(client.Send({.Address = text, .MaxAnswerSize = 4})).Failure,
            HttpFailure::AnswerTooLarge);
}

TEST_F(HttpClientTest, LoopbackIsReachableUnlessSwitchedOffline) {
  EXPECT_TRUE(client.IsReachable(server.Address()));
  // Acts on the same shared client that the fixture holds, so its next request fails although the
  // server is running.
  CurlHttpClient::Shared().SetOffline(true);
  EXPECT_FALSE(client.IsReachable(server.Address()));
  EXPECT_EQ(Await(client.Get(server.Address("/text"))).Failure, HttpFailure::Connection);
}

}  // namespace
}  // namespace tessary
