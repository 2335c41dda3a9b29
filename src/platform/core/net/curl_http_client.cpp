/*
 * Runs HTTP exchanges over one libcurl multi handle. Send queues an exchange and returns its task;
 * Deliver moves the transfers on, applies cancellations and deadlines, and settles the promises,
 * so even a request that failed at once is answered there. Finish blocks on the wall clock until
 * the open requests are answered, announced as stalled, or out of patience.
 */
#include "platform/core/net/curl_http_client.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <atomic>
#include <chrono>

#include "platform/core/net/curl_transfer.h"
#include "platform/core/text/url.h"

namespace tessary {
namespace {

using WallClock = std::chrono::steady_clock;

// Announcing a stall does not wake the poll, so this bounds how late the wait notices one.
constexpr int kPollMilliseconds = 5;

// Since the present wait began.
std::atomic<int> announcedStalls = 0;

CURLM* CreateMulti() {
  // A static's initializer runs once, even with several threads, and libcurl must be set up before
  // its first handle is made.
  [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
  return curl_multi_init();
}

bool HasNetwork() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return true;  // Unknown: let the request find out.
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    // Both bits are tested at once: a running loopback interface has both set, so it does not
    // equal IFF_RUNNING and is passed over.
    const bool running = (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    if (running && (family == AF_INET || family == AF_INET6)) return true;
  }
  return false;
}

}  // namespace

struct CurlHttpClient::Exchange {
  Exchange(CurlHttpClient& client, HttpRequest request)
      : Deadline(MainLoop::Current().RealTime() + request.Timeout),
        Transfer(client._multi.get(), std::move(request)),
        Answer(client) {}

  bool IsCanceled() const { return Transfer.Request().Cancellation.IsCancellationRequested(); }
  bool HoldsTime() const { return !Overdue && !Transfer.HasEnded() && !IsCanceled(); }

  // In the loop's time: a request sent at 100 s with a 30 s time-out fails in the first Deliver at
  // or after 130 s.
  Seconds Deadline;
  CurlTransfer Transfer;
  Promise<HttpResponse> Answer;
  bool Overdue = false;  // virtual time no longer waits for it
};

CurlHttpClient::CurlHttpClient()
    : _multi(CreateMulti(), [](void* multi) { curl_multi_cleanup(multi); }) {
  MainLoop::Current().AddBackgroundWork(*this, *this);
}

// Ended here while the members still stand; the Owner base would do it only after they are gone.
CurlHttpClient::~CurlHttpClient() { EndLifetime(); }

CurlHttpClient& CurlHttpClient::Shared() {
  static Handle<CurlHttpClient> shared;
  if (!shared) {
    const auto client = std::make_shared<CurlHttpClient>();
    shared = *client;
    // This action holds the last reference to the client. Once it has run, the handle is false and
    // the next call builds a new client for the loop that is current then.
    MainLoop::Current().AtEnd([client] { client->EndLifetime(); });
  }
  return *shared;
}

Task<HttpResponse> CurlHttpClient::Send(HttpRequest request) {
  // libcurl keeps the transfer's address, so the exchange stays put on the heap and only pointers
  // to it are copied.
  const auto exchange = std::make_shared<Exchange>(*this, std::move(request));
  _exchanges.push_back(exchange);
  if (_offline) exchange->Transfer.Fail(HttpFailure::Connection, "The device is offline");
  // In real time this saves a frame. In virtual time the server must not see the request until
  // the frame's work is over, or the order of events would depend on the threads.
  if (!MainLoop::Current().IsVirtual()) CurlTransfer::Perform(_multi.get());
  return exchange->Answer;
}

bool CurlHttpClient::IsReachable(std::string_view address) const {
  if (_offline) return false;
  const std::optional<Url> url = Url::TryParse(address);
  return (url && url->IsLoopback()) || HasNetwork();
}

bool CurlHttpClient::AwaitsAnswers() const {
  const auto holding =
      std::ranges::count_if(_exchanges, [](const auto& exchange) { return exchange->HoldsTime(); });
  // Each announced stall excuses one open request. With three open and one announced the wait goes
  // on; once two are answered, one is not more than one and it ends.
  return holding > announcedStalls;
}

void CurlHttpClient::Finish() {
  if (std::ranges::none_of(_exchanges, [](const auto& exchange) { return exchange->HoldsTime(); }))
    return;

  // Reset before Perform sends anything, or a stall announced at once would be lost.
  announcedStalls = 0;
  const auto giveUp = WallClock::now() + kPatience;
  CurlTransfer::Perform(_multi.get());
  while (AwaitsAnswers() && WallClock::now() < giveUp) {
    curl_multi_poll(_multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
    CurlTransfer::Perform(_multi.get());
  }
  // Whatever is still open may be answered later, but the next Finish will not wait for it again.
  for (const auto& exchange : _exchanges) exchange->Overdue = true;
}

void CurlHttpClient::Deliver() {
  if (_exchanges.empty()) return;
  for (const auto& exchange : _exchanges) {
    if (exchange->IsCanceled()) exchange->Transfer.Fail(HttpFailure::Connection, "Cancelled");
  }
  CurlTransfer::Perform(_multi.get());

  // Over a copy, oldest first: whoever gets an answer may send the next request at once.
  for (const auto& exchange : std::vector(_exchanges)) {
    CurlTransfer& transfer = exchange->Transfer;
    // Checked after Perform, so an answer that arrived in this frame wins over the time-out: Fail
    // leaves an ended transfer as it is.
    if (MainLoop::Current().RealTime() >= exchange->Deadline)
      transfer.Fail(HttpFailure::Timeout, "Request timeout");
    const bool ended = transfer.HasEnded();
    // Taken out before the promise is settled, as the receiver may call Send and change the list.
    // The copy keeps the exchange alive until the loop is done.
    if (ended) std::erase(_exchanges, exchange);

    if (exchange->IsCanceled()) {
      exchange->Answer.Cancel();
      continue;
    }
    if (const auto& progress = transfer.Request().UploadProgress)
      *progress = transfer.UploadProgress();
    if (ended) exchange->Answer.Resolve(transfer.TakeResponse());
  }
}

void CurlHttpClient::AnnounceStall() { ++announcedStalls; }

}  // namespace tessary
