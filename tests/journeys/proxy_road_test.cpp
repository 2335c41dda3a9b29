// A shared server as the README sets it up for players on a network: `tessary-server` on loopback
// behind nginx, which speaks TLS with a certificate of its own, and the real game given only the
// proxy's https address. A game that does not trust the certificate reaches nothing; one on a
// machine that trusts it logs in, fetches its boards through the proxy and plays its first game.
// The trust is the machine's own store, in a view of the file system that only the game's process
// has, as an operator's machine would have the authority's certificate installed.
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "platform/core/files/file_io.h"
#include "platform/core/files/install_paths.h"
#include "platform/core/support/temp_directory.h"
#include "platform/engine/support/child_program.h"
#include "server/core/http_server.h"

namespace tessary {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using std::chrono::seconds;

constexpr const char* kNginx = "/usr/sbin/nginx";
constexpr const char* kTrustStore = "/etc/ssl/certs/ca-certificates.crt";

int FreePort() {
  const auto socket = server::HttpServer::Listen("127.0.0.1", 0);
  if (!socket) throw std::runtime_error("No free port");
  const int port = server::HttpServer::PortOf(*socket);
  close(*socket);
  return port;
}

// Runs a command to its end, and fails the test unless it succeeds.
void RunToTheEnd(const std::vector<std::string>& command, const fs::path& log) {
  ChildProgram program(command, log);
  program.CloseInput();
  ASSERT_EQ(program.Wait(seconds(60)), 0) << command.at(0) << ": " << ReadFileText(log);
}

// nginx in one process, in the foreground, on files of the folder only.
std::string NginxConfig(const fs::path& folder, int port, int serverPort) {
  return fmt::format(R"(daemon off;
master_process off;
pid {0}/nginx.pid;
error_log {0}/error.log;
events {{}}
http {{
  log_format request '$request_method $uri $status';
  access_log {0}/access.log request;
  client_body_temp_path {0}/body;
  proxy_temp_path {0}/proxy;
  fastcgi_temp_path {0}/fastcgi;
  uwsgi_temp_path {0}/uwsgi;
  scgi_temp_path {0}/scgi;
  server {{
    listen 127.0.0.1:{1} ssl;
    ssl_certificate {0}/proxy.crt;
    ssl_certificate_key {0}/proxy.key;
    ssl_protocols TLSv1.2 TLSv1.3;
    client_max_body_size 4m;
    location / {{
      proxy_pass http://127.0.0.1:{2};
    }}
  }}
}}
)",
                     folder.string(), port, serverPort);
}

// "METHOD PATH STATUS" for each request that the proxy passed on.
std::vector<std::string> Requests(const fs::path& log) {
  std::vector<std::string> lines;
  std::ifstream file(log);
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

bool AnyStartsWith(const std::vector<std::string>& lines, std::string_view start) {
  return std::ranges::any_of(lines,
                             [&](const std::string& line) { return line.starts_with(start); });
}

TEST(ProxyRoadTest, AGameReachesTheServerOnlyOverHttpsThroughTheProxyAndPlays) {
  if (!fs::exists(kNginx)) FAIL() << "nginx is not installed (see packages.txt)";
  TempDirectory files;
  const fs::path proxy = files / "proxy";
  fs::create_directories(proxy);

  RunToTheEnd(
      {"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
       "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
       "-keyout", (proxy / "proxy.key").string(), "-out", (proxy / "proxy.crt").string()},
      files / "openssl.log");
  if (HasFatalFailure()) return;

  const int serverPort = FreePort();
  const int proxyPort = FreePort();
  const std::string origin = fmt::format("https://127.0.0.1:{}", proxyPort);
  ChildProgram server({(InstallPaths::Root() / "tessary-server").string(), "--data-dir",
                       (files / "server").string(), "--port", std::to_string(serverPort),
                       "--public-address", origin},
                      files / "server.log");
  const std::optional<std::string> listening = server.ReadLine(milliseconds(seconds(60)));
  ASSERT_TRUE(listening) << ReadFileText(files / "server.log");
  EXPECT_EQ(*listening, fmt::format("listening on http://127.0.0.1:{}/api/", serverPort));

  WriteFileAtomically(proxy / "nginx.conf", NginxConfig(proxy, proxyPort, serverPort));
  ChildProgram nginx({kNginx, "-p", proxy.string(), "-c", (proxy / "nginx.conf").string(), "-e",
                      (proxy / "error.log").string()},
                     files / "nginx.log");
  const auto proxyListens = [&] {
    const auto socket = server::HttpServer::Listen("127.0.0.1", proxyPort);
    if (socket) close(*socket);
    return !socket;
  };
  for (int wait = 0; wait < 500 && !proxyListens(); ++wait) {
    ASSERT_EQ(nginx.Wait(milliseconds(10)), std::nullopt) << ReadFileText(proxy / "error.log");
  }
  ASSERT_TRUE(proxyListens()) << ReadFileText(proxy / "error.log");

  // The game on a data directory of its own, with the proxy's address alone.
  const auto gameOn = [&](const char* name) {
    return std::vector<std::string>{
        "--data-dir", (files / name).string(), "--server", origin + "/api/", "--seed", "1"};
  };

  // The certificate is nobody's that the machine trusts: not a request gets through.
  AgentProgram untrusting(gameOn("untrusting"), files / "untrusting.log");
  EXPECT_EQ(untrusting.Ask({{"do", "advance"}, {"seconds", 20}}).at("ok"), true);
  untrusting.Ask({{"do", "quit"}});
  EXPECT_EQ(untrusting.Wait(seconds(60)), 0);
  EXPECT_THAT(Requests(proxy / "access.log"), testing::IsEmpty());
  EXPECT_THAT(ReadFileText(files / "untrusting.log"),
              testing::HasSubstr("SSL peer certificate or SSH remote key was not OK"));

  // On a machine that trusts it.
  AgentProgram player(gameOn("player"), files / "player.log",
                      {"unshare", "--mount", "--map-root-user", "sh", "-c",
                       fmt::format("mount --bind \"$0\" {} && exec \"$@\"", kTrustStore),
                       (proxy / "proxy.crt").string()});
  for (const char* button :
       {"//ConsentSheet//ButtonYes", "//Terms//OKButton", "//AllowNotifications"}) {
    ASSERT_NO_THROW(player.TapWhenThere(button)) << ReadFileText(files / "player.log");
  }
  ASSERT_NO_THROW(player.TapWhenThere("//SkipButton"));
  player.Ask({{"do", "advance"}, {"seconds", 5}});
  const fs::path shots = InstallPaths::Root() / "screenshots";
  fs::create_directories(shots);
  player.Ask({{"do", "screenshot"}, {"file", (shots / "proxy_road.png").string()}});
  const Json status = player.Ask({{"do", "status"}});
  EXPECT_EQ(status.at("scene"), "Core");
  EXPECT_EQ(status.at("errors"), 0) << ReadFileText(files / "player.log");
  player.Ask({{"do", "quit"}});
  EXPECT_EQ(player.Wait(seconds(60)), 0);

  const std::vector<std::string> requests = Requests(proxy / "access.log");
  EXPECT_TRUE(AnyStartsWith(requests, "POST /api/user/login 200"));
  EXPECT_TRUE(AnyStartsWith(requests, "POST /api/userstate/writeUserStateBatched 200"));
  EXPECT_TRUE(AnyStartsWith(requests, "GET /content/boards/"));
  // The game's clock starts far from the server's, so the first request of each queue is refused
  // once, signed again on the server's clock and answered: nothing fails for good.
  for (std::size_t i = 0; i < requests.size(); ++i) {
    const std::string& request = requests[i];
    const std::size_t status = request.rfind(' ');
    if (std::stoi(request.substr(status + 1)) < 400) continue;
    const std::string answered = request.substr(0, status) + " 200";
    EXPECT_TRUE(std::find(requests.begin() + i, requests.end(), answered) != requests.end())
        << request;
  }
}

}  // namespace
}  // namespace tessary
