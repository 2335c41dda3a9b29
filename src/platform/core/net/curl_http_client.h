// The HTTP client over libcurl, driven by the main loop. Time-outs count in the loop's time.
// Virtual time stands still while a request is in flight, so an answer always comes on the next
// frame, however busy the machine is.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/async/main_loop.h"
#include "platform/core/net/http_client.h"

namespace tessary {

class CurlHttpClient final : public IHttpClient, public Owner, private IBackgroundWork {
 public:
  // How long, on the wall clock, virtual time waits for one request before it runs on.
  static constexpr Seconds kPatience = 20s;

  CurlHttpClient();
  ~CurlHttpClient() override;

  static CurlHttpClient& Shared();

  Task<HttpResponse> Send(HttpRequest request) override;
  bool IsReachable(std::string_view address) const override;

  // As if the cable were pulled: nothing is reachable and new requests fail.
  void SetOffline(bool offline) { _offline = offline; }

  // A server in this process calls this, from any thread, when it leaves a request unanswered on
  // purpose. Virtual time then runs on to that request's time-out without any real wait.
  static void AnnounceStall();

 private:
  struct Exchange;

  void Finish() override;
  void Deliver() override;
  // Transfers move on only as frames hand them to the network.
  bool NeedsFrames() const override { return !_exchanges.empty(); }
  bool AwaitsAnswers() const;

  std::unique_ptr<void, void (*)(void*)> _multi;
  std::vector<std::shared_ptr<Exchange>> _exchanges;
  bool _offline = false;
};

}  // namespace tessary
