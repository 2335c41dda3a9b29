/*
 * Holds a data folder, binds a port and answers HTTP requests on a set of workers. A request
 * enters at Handle, which offers it to the staff rules and then picks a route by method and path;
 * the other routes run through Serve, where scripted faults may delay, spoil or drop them. Post
 * decrypts and unpacks an API request, asks the rules and encrypts the reply. The workers and the
 * server's owner share the faults, the interceptor and the request counts under one mutex. The
 * state is complete before the workers start, and delayed requests are woken before the workers
 * are stopped.
 */
#include "server/local_server.h"

#include <fmt/format.h>

#include <algorithm>
#include <condition_variable>
#include <csignal>
#include <thread>
#include <utility>

#include <unistd.h>

#include "backend/connector/envelope/payload.h"
#include "foundation/encryption/encryption.h"
#include "platform/core/config/app_config.h"
#include "platform/core/files/file_io.h"
#include "platform/core/files/folder_lock.h"
#include "platform/core/files/install_paths.h"
#include "platform/core/text/numbers.h"
#include "platform/core/text/url.h"
#include "server/core/http_server.h"

namespace tessary::server {
namespace {

namespace fs = std::filesystem;

// Both the body and what it unpacks to.
constexpr std::size_t kLargestRequest = 2 << 20;

fs::path MakePrivateDirectory(const fs::path& directory) {
  // create_directories returns true only if it made the folder, so one that was there already
  // keeps its mode.
  if (fs::create_directories(directory)) fs::permissions(directory, fs::perms::owner_all);
  return directory;
}

// On SQLite the writers take turns, and each worker whose request waits for its turn holds its
// thread and asks again and again, the turn going to whichever asks first: beyond a few, more
// workers only make more that wait, and the unluckiest wait longest.
constexpr unsigned kMostWorkersOnSqlite = 8;

// A count that is set wins. The floor of two also covers hardware_concurrency returning 0 for
// unknown. On 16 cores a database address gives 16 workers and a SQLite file 8. The connection
// pool and the HTTP server are both given this number.
int Workers(const ServerOptions& options) {
  if (options.Workers > 0) return options.Workers;
  const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
  if (ConnectionPool::IsAddress(options.Database)) return static_cast<int>(cores);
  return static_cast<int>(std::min(cores, kMostWorkersOnSqlite));
}

std::string DatabaseOf(const ServerOptions& options) {
  if (!options.Database.empty()) return options.Database;
  return (MakePrivateDirectory(options.DataDirectory) / "server.db").string();
}

// A listening socket, closed unless the server takes it.
struct Listening {
  explicit Listening(int descriptor) : Descriptor(descriptor) {}
  ~Listening() {
    if (Descriptor >= 0) close(Descriptor);
  }
  Listening(const Listening&) = delete;
  Listening& operator=(const Listening&) = delete;
  // Leaves -1 behind, which the destructor skips, so the descriptor has one owner at a time.
  int Release() { return std::exchange(Descriptor, -1); }

  int Descriptor;
};

// A second server on the folder would take over its port file, and the game would find it.
FolderLock HoldFolder(const ServerOptions& options) {
  std::optional<FolderLock> held =
      FolderLock::TryHold(MakePrivateDirectory(options.DataDirectory) / kLockFileName);
  if (!held) {
    throw std::runtime_error(
        fmt::format("A server is already running on {}", options.DataDirectory.string()));
  }
  return std::move(*held);
}

// Returns the listening socket and sets `port` to the one it got. With no port in the options it
// tries the last one used, and if that is taken, lets the system choose. If the file says 5000 and
// that is busy, the system may give 50123, which then replaces 5000 in the file.
int Bind(const ServerOptions& options, int& port) {
  const fs::path lastPortFile = MakePrivateDirectory(options.DataDirectory) / kPortFileName;
  // A missing or unreadable number counts as 0, which stands for no last port.
  const int lastPort =
      fs::exists(lastPortFile) ? TryParseInt(ReadFileText(lastPortFile)).value_or(0) : 0;
  port = options.Port.value_or(lastPort);
  std::optional<int> listener;
  if (port != 0) listener = HttpServer::Listen(options.ListenAddress, port);
  if (!listener) {
    // An empty optional compares as less than 0, so this throws only for a port that was asked for
    // by number; a remembered one falls through to the system's choice.
    if (options.Port > 0) throw std::runtime_error(fmt::format("Port {} is not free", port));
    listener = HttpServer::Listen(options.ListenAddress, 0);
    if (!listener) {
      throw std::runtime_error(
          fmt::format("The server cannot listen on {}", options.ListenAddress));
    }
    port = HttpServer::PortOf(*listener);
  }
  if (port != lastPort) WriteFileAtomically(lastPortFile, std::to_string(port));
  return *listener;
}

// The request's envelope, unpacked to kLargestRequest at most.
Json DecodeRequest(const std::string& body, const Bytes& key, const Bytes& vector) {
  // The limit is on the unpacked size, since a small body can unpack to a far larger one. Going
  // over it ends as the 413 in Post.
  const Bytes plain = Encryption::Decrypt(AsBytes(body), key, vector);
  return FromJsonText<Json>(AsText(GzipDecompress(plain, kLargestRequest)));
}

}  // namespace

struct LocalServer::State {
  explicit State(const ServerOptions& options)
      : Held(HoldFolder(options)),
        Listener(Bind(options, Port)),
        Origin(fmt::format("http://{}:{}", AddressShown(options), Port)),
        Db(DatabaseOf(options), Workers(options), options.FlushEveryCommit),
        Files(options.ContentDirectory.empty() ? InstallPaths::Content() : options.ContentDirectory,
              options.Profile, PublicAddressOf(options, Origin)),
        Rules(Db, Files) {}

  // Clients on this machine reach a server on every address through loopback.
  static std::string AddressShown(const ServerOptions& options) {
    return options.ListenAddress == "0.0.0.0" ? "127.0.0.1" : options.ListenAddress;
  }

  static std::string PublicAddressOf(const ServerOptions& options, const std::string& origin) {
    if (options.PublicAddress.empty()) return origin;
    const std::optional<Url> url = Url::TryParse(options.PublicAddress);
    if (!url || !url->IsHttp() || url->Host.empty() || !url->Query.empty() ||
        !url->Fragment.empty()) {
      throw std::runtime_error(
          fmt::format("\"{}\" is not an http or https address", options.PublicAddress));
    }
    // A path of /game// becomes /game. The check above has found a host, so the loop stops there
    // at the latest.
    std::string address = options.PublicAddress;
    while (address.ends_with('/')) address.pop_back();
    return address;
  }

  // Counts the request, then takes the first matching fault in the order they were scripted. A
  // positive Times is the uses left, 0 is spent and a negative one never runs out: with Times at
  // 2, the third match passes on to later faults. The fault is returned as a copy, to be read
  // after the lock is gone.
  std::optional<FaultScript> TakeFault(std::string_view uri) {
    const std::lock_guard lock(Mutex);
    ++Requests[std::string(uri)];
    for (FaultScript& fault : Faults) {
      if (fault.Times == 0 || !uri.starts_with(fault.UriPrefix)) continue;
      if (fault.Times > 0) --fault.Times;
      return fault;
    }
    return std::nullopt;
  }

  // Answers with `handle(refusal)`, unless a scripted fault says otherwise.
  template <class Handle>
  HttpAnswer Serve(const std::string& uri, Handle handle) {
    const auto fault = TakeFault(uri);
    const auto is = [&](Fault kind) { return fault && fault->Kind == kind; };

    if (is(Fault::DropRequest)) return {.Break = true};
    if (is(Fault::Delay)) {
      std::unique_lock lock(Mutex);
      // The wait lets go of the mutex, so other requests go on meanwhile, and the destructor can
      // cut it short. The request is still handled afterwards.
      Stopped.wait_for(lock, fault->Wait, [this] { return Stopping; });
    }
    Answer answer =
        handle(is(Fault::Fail) ? std::optional(Refusal(fault->Message, "Scripted")) : std::nullopt);
    // By now the handler has run and its changes stand; only the answer is lost. DropRequest
    // breaks off before the handler.
    if (is(Fault::DropAnswer)) return {.Break = true};
    if (is(Fault::Garble)) std::ranges::reverse(answer.Body);
    return {.Status = answer.Status,
            .Body = std::move(answer.Body),
            .ContentType = std::move(answer.ContentType)};
  }

  // The answer is encrypted under the request's own vector.
  Answer Post(const std::string& uri, const HttpRequest& request,
              const std::optional<Refusal>& refusal) {
    const Bytes& key = AppConfig::Current().PayloadKey;
    Bytes vector;
    Json envelope;
    try {
      vector = FromHex(request.Header("payload-session"));
      envelope = DecodeRequest(request.Body, key, vector);
    } catch (const GzipTooLarge&) {
      return {413, "The request unpacks to more than is allowed", "text/plain"};
    } catch (const std::exception&) {
      return {400, "The body is not a request of this game", "text/plain"};
    }
    // A scripted refusal skips the rules, so the request changes nothing, yet its reply is
    // encrypted like any other.
    Reply reply = refusal ? Api::ErrorReply(*refusal) : Rules.Post(uri, envelope);
    Interceptor intercept;
    {
      // The interceptor is copied so that it runs without this mutex, and may itself call Script
      // or RequestCount without a deadlock.
      const std::lock_guard lock(Mutex);
      intercept = Intercept;
    }
    if (intercept) {
      // The interceptor works on the JSON body. The packed form must go, or it would be sent below
      // in place of what the interceptor changed.
      if (reply.Packed) {
        reply.Body = FromJsonText<Json>(AsText(GzipDecompress(*reply.Packed)));
        reply.Packed.reset();
      }
      const std::lock_guard lock(InterceptMutex);
      intercept(uri, envelope, reply);
    }
    const Bytes body = reply.Packed ? Encryption::Encrypt(*reply.Packed, key, vector)
                                    : orbell::EncodePayload(reply.Body, key, vector);
    return {reply.Status, BytesToText(body)};
  }

  // The order of the routes matters: staff rules see a request first, and those they answer are
  // neither counted nor faulted. /api/login is served as "login". An API name that is empty or
  // longer than 100 characters falls through to the form route.
  HttpAnswer Handle(const HttpRequest& request) {
    static constexpr std::string_view kApi = "/api/";
    if (request.Path.size() <= 301) {
      const StaffRequest staff{request.Method, request.Path, request.Query, request.Headers};
      if (auto answer = Rules.ForStaff(staff)) {
        return {.Status = answer->Status,
                .Body = std::move(answer->Body),
                .ContentType = std::move(answer->ContentType)};
      }
    }
    if (request.Method == "POST" && request.Path.starts_with(kApi) &&
        request.Path.size() > kApi.size() && request.Path.size() <= kApi.size() + 100) {
      const std::string uri = request.Path.substr(kApi.size());
      return Serve(uri, [&](const auto& refusal) { return Post(uri, request, refusal); });
    }
    if (request.Method == "POST" && request.Path.size() > 1 && request.Path.size() <= 301) {
      return Serve(request.Path.substr(1), [&](const auto& refusal) {
        // These routes have no envelope to carry a refusal, so a scripted one becomes a bare 500.
        if (refusal) return Answer{.Status = 500};
        return Rules.PostForm(request.Path, request.FormFields());
      });
    }
    if (request.Method == "GET" && request.Path.size() > 1 && request.Path.size() <= 301) {
      return Serve(request.Path.substr(1), [&](const auto& refusal) {
        if (refusal) return Answer{.Status = 500};
        return Rules.Get(request.Path, request.Query);
      });
    }
    return {.Status = request.Method == "GET" || request.Method == "POST" ? 404 : 405};
  }

  // Guards Stopping, Faults, Intercept and Requests, and is not held while the rules run.
  std::mutex Mutex;
  std::condition_variable Stopped;
  bool Stopping = false;
  std::vector<FaultScript> Faults;
  Interceptor Intercept;
  // Lets one interceptor call run at a time, though many workers may reach it.
  std::mutex InterceptMutex;
  std::map<std::string, int> Requests;
  std::mutex ApiMutex;

  // Members are built in this order, whatever the initializer list says. The folder is held before
  // Bind touches the port file, Port is zeroed before Bind sets it, and Origin reads it after
  // that. Db and Files come before Rules, which is given both.
  FolderLock Held;
  int Port = 0;
  Listening Listener;
  std::string Origin;  // where it listens
  ConnectionPool Db;
  Content Files;
  Api Rules;
  std::optional<HttpServer> Http;
};

LocalServer::LocalServer(const ServerOptions& options) {
  // A file that may grow no more gives an error to the writer, which answers with it.
  std::signal(SIGXFSZ, SIG_IGN);
  _state = std::make_unique<State>(options);
  State& state = *_state;
  // Requests may arrive as soon as this stands, so it comes last. The handler keeps a reference to
  // the state, which stays at one address on the heap.
  state.Http.emplace(state.Listener.Release(),
                     HttpOptions{.Workers = Workers(options), .LargestBody = kLargestRequest},
                     [&state](const HttpRequest& request) { return state.Handle(request); });
}

LocalServer::~LocalServer() {
  {
    const auto lock = Lock();
    // Set under the mutex, or a delayed request could read false, miss the notice and sleep out
    // its whole wait.
    _state->Stopping = true;
  }
  _state->Stopped.notify_all();
  // The HTTP server goes while the members that its handler uses still exist.
  _state->Http.reset();
}

int LocalServer::Port() const { return _state->Port; }

std::string LocalServer::Address() const { return _state->Origin; }

void LocalServer::Script(FaultScript fault) {
  const auto lock = Lock();
  _state->Faults.push_back(std::move(fault));
}

void LocalServer::ClearFaults() {
  const auto lock = Lock();
  // A request that has already taken a fault keeps its copy and plays it out.
  _state->Faults.clear();
}

void LocalServer::Intercept(Interceptor interceptor) {
  const auto lock = Lock();
  // An empty interceptor turns interception off. A request that copied the earlier one may still
  // call it after this returns.
  _state->Intercept = std::move(interceptor);
}

// Sums over names without "/api/" or the leading slash: with 3 for "login" and 2 for "logout", the
// prefix "log" gives 5. Requests that a fault dropped are counted too.
int LocalServer::RequestCount(std::string_view uriPrefix) const {
  const auto lock = Lock();
  int total = 0;
  for (const auto& [uri, count] : _state->Requests) total += uri.starts_with(uriPrefix) ? count : 0;
  return total;
}

std::unique_lock<std::mutex> LocalServer::Lock() const { return std::unique_lock(_state->Mutex); }

// This is another mutex than the one Lock takes, so holding it does not stop requests from being
// counted.
std::unique_lock<std::mutex> LocalServer::LockApi() const {
  return std::unique_lock(_state->ApiMutex);
}

// The same object that the workers call, handed out with no lock taken; the reference lasts as
// long as the server.
Api& LocalServer::UnlockedApi() { return _state->Rules; }

}  // namespace tessary::server
