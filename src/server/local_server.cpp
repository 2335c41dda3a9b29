#include "server/local_server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <condition_variable>
#include <thread>

#include "backend/connector/envelope/payload.h"
#include "platform/core/config/app_config.h"
#include "platform/core/files/file_io.h"
#include "platform/core/files/install_paths.h"
#include "platform/core/text/numbers.h"

namespace tessary::server {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kLargestRequest = 2 << 20;
constexpr int kWorkers = 4;

fs::path MakePrivateDirectory(const fs::path& directory) {
  if (fs::create_directories(directory)) fs::permissions(directory, fs::perms::owner_all);
  return directory;
}

int Bind(httplib::Server& http, const ServerOptions& options) {
  // The library's own options would let a second server share the port.
  http.set_socket_options([](socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });

  const fs::path lastPortFile = options.DataDirectory / "port";
  const int lastPort =
      fs::exists(lastPortFile) ? TryParseInt(ReadFileText(lastPortFile)).value_or(0) : 0;
  int port = options.Port.value_or(lastPort);
  if (port == 0 || !http.bind_to_port(kLoopback, port)) {
    if (options.Port > 0) throw std::runtime_error(fmt::format("Port {} is not free", port));
    port = http.bind_to_any_port(kLoopback);
    if (port < 0) throw std::runtime_error("The local server cannot listen on loopback");
  }
  if (port != lastPort) WriteFileAtomically(lastPortFile, std::to_string(port));
  return port;
}

void BreakConnection(httplib::Response& response) {
  response.set_content_provider(1, "text/plain", [](const auto&...) { return false; });
}

}  // namespace

struct LocalServer::State {
  explicit State(const ServerOptions& options)
      : Db(MakePrivateDirectory(options.DataDirectory) / "server.db"),
        Port(Bind(Http, options)),
        Files(options.ContentDirectory.empty() ? InstallPaths::Content() : options.ContentDirectory,
              options.Profile, fmt::format("http://{}:{}", kLoopback, Port)),
        Rules(Db, Files) {}

  std::optional<FaultScript> TakeFault(std::string_view uri) {
    for (FaultScript& fault : Faults) {
      if (fault.Times == 0 || !uri.starts_with(fault.UriPrefix)) continue;
      if (fault.Times > 0) --fault.Times;
      return fault;
    }
    return std::nullopt;
  }

  // Answers with `handle(refusal)`, unless a scripted fault says otherwise.
  template <class Handle>
  void Serve(const std::string& uri, httplib::Response& response, Handle handle) {
    std::unique_lock lock(Mutex);
    ++Requests[uri];
    const auto fault = TakeFault(uri);
    const auto is = [&](Fault kind) { return fault && fault->Kind == kind; };

    if (is(Fault::DropRequest)) return BreakConnection(response);
    if (is(Fault::Delay)) Stopped.wait_for(lock, fault->Wait, [this] { return Stopping; });
    Answer answer =
        handle(is(Fault::Fail) ? std::optional(Refusal(fault->Message, "Scripted")) : std::nullopt);
    if (is(Fault::DropAnswer)) return BreakConnection(response);
    if (is(Fault::Garble)) std::ranges::reverse(answer.Body);

    response.status = answer.Status;
    response.set_content(answer.Body, answer.ContentType);
  }

  // The answer is encrypted under the request's own vector.
  Answer Post(const std::string& uri, const httplib::Request& request,
              const std::optional<Refusal>& refusal) {
    const Bytes& key = AppConfig::Current().PayloadKey;
    Bytes vector;
    Json envelope;
    try {
      vector = FromHex(request.get_header_value(orbell::kVectorHeader.data()));
      envelope = orbell::DecodePayload(AsBytes(request.body), key, vector);
    } catch (const std::exception&) {
      return {400, "The body is not a request of this game", "text/plain"};
    }
    Reply reply = refusal ? Api::ErrorReply(*refusal) : Rules.Post(uri, envelope);
    if (Intercept) Intercept(uri, envelope, reply);
    return {reply.Status, BytesToText(orbell::EncodePayload(reply.Body, key, vector))};
  }

  std::mutex Mutex;
  std::condition_variable Stopped;
  bool Stopping = false;
  std::vector<FaultScript> Faults;
  Interceptor Intercept;
  std::map<std::string, int> Requests;

  httplib::Server Http;
  Database Db;
  const int Port;
  Content Files;
  Api Rules;
  std::thread Listener;
};

LocalServer::LocalServer(const ServerOptions& options) : _state(std::make_unique<State>(options)) {
  State& state = *_state;
  httplib::Server& http = state.Http;
  http.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
  http.set_payload_max_length(kLargestRequest);
  http.set_tcp_nodelay(true);
  // An idle connection would hold a worker, and hold up stopping.
  http.set_keep_alive_max_count(1);

  // The library bounds only plain bodies that state their length.
  http.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
    const bool unbounded = request.has_header("Transfer-Encoding") ||
                           request.has_header("Content-Encoding") ||
                           (request.method != "GET" && !request.has_header("Content-Length"));
    if (!unbounded) return httplib::Server::HandlerResponse::Unhandled;
    response.status = 411;
    return httplib::Server::HandlerResponse::Handled;
  });
  http.Post("/api/(.{1,100})",
            [&state](const httplib::Request& request, httplib::Response& response) {
              const std::string uri = request.matches[1];
              state.Serve(uri, response,
                          [&](const auto& refusal) { return state.Post(uri, request, refusal); });
            });
  // Forms that clients post outside the game protocol, such as photos.
  http.Post("/(.{1,300})", [&state](const httplib::Request& request, httplib::Response& response) {
    state.Serve(request.matches[1], response, [&](const auto& refusal) {
      if (refusal) return Answer{.Status = 500};
      std::map<std::string, std::string> fields(request.params.begin(), request.params.end());
      for (const auto& [name, part] : request.files) fields.insert_or_assign(name, part.content);
      return state.Rules.PostForm(request.path, std::move(fields));
    });
  });
  http.Get("/(.{1,300})", [&state](const httplib::Request& request, httplib::Response& response) {
    state.Serve(request.matches[1], response, [&](const auto& refusal) {
      if (refusal) return Answer{.Status = 500};
      return state.Rules.Get(request.path, {request.params.begin(), request.params.end()});
    });
  });

  state.Listener = std::thread([&http] { http.listen_after_bind(); });
  // Until then, stop() would do nothing.
  while (!http.is_running()) std::this_thread::yield();
}

LocalServer::~LocalServer() {
  With([this](Api&) { _state->Stopping = true; });
  _state->Stopped.notify_all();
  _state->Http.stop();
  _state->Listener.join();
}

int LocalServer::Port() const { return _state->Port; }

std::string LocalServer::Address() const { return _state->Files.Address(); }

void LocalServer::Script(FaultScript fault) {
  const auto lock = Lock();
  _state->Faults.push_back(std::move(fault));
}

void LocalServer::ClearFaults() {
  const auto lock = Lock();
  _state->Faults.clear();
}

void LocalServer::Intercept(Interceptor interceptor) {
  const auto lock = Lock();
  _state->Intercept = std::move(interceptor);
}

int LocalServer::RequestCount(std::string_view uriPrefix) const {
  const auto lock = Lock();
  int total = 0;
  for (const auto& [uri, count] : _state->Requests) total += uri.starts_with(uriPrefix) ? count : 0;
  return total;
}

std::unique_lock<std::mutex> LocalServer::Lock() const { return std::unique_lock(_state->Mutex); }

Api& LocalServer::UnlockedApi() { return _state->Rules; }

}  // namespace tessary::server
