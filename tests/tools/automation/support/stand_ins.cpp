/*
 * Plays an HTTP server with a few WebDriver routes and a TCP server that answers JSON commands,
 * one to a line. Requests are served away from the test's own thread, so what they record is
 * either atomic or guarded by _lock, and the recorded lists and capabilities are handed out as
 * copies. Replies are fixed, apart from the session ids and the objects that a test stores with
 * Set.
 */
#include "tools/automation/support/stand_ins.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>

#include "platform/core/text/bytes.h"

namespace tessary::automation {
namespace {

// Puts a result in the `value` member, where WebDriver clients look for it; null and error results
// are wrapped in the same way.
void Value(httplib::Response& response, const Json& value) {
  JsonObject body;
  body["value"] = value;
  response.set_content(WriteJson(body), "application/json");
}

}  // namespace

WebDriverStandIn::WebDriverStandIn() {
  _server = std::make_unique<LoopbackServer>([this](httplib::Server& routes) {
    routes.Post(
        "/wd/hub/session", [this](const httplib::Request& request, httplib::Response& response) {
          {
            const std::lock_guard lock(_lock);
            // The parsed body lives until the end of this statement, so the part that is kept must
            // be copied out here. A later session replaces it.
            _capabilities =
                *FindMember(*FindMember(ParseJson(request.body), "capabilities"), "alwaysMatch");
          }
          JsonObject session;
          // The first session gets the id "1". Ids are plain digits because the other routes match
          // [0-9]+.
          session["sessionId"] = std::to_string(++_sessions);
          Value(response, session);
        });
    routes.Post(R"(/wd/hub/session/([0-9]+)/execute/sync)", [this](const httplib::Request& request,
                                                                   httplib::Response& response) {
      const std::lock_guard lock(_lock);
      _scripts.push_back(std::string(FindMember(ParseJson(request.body), "script")->get_string()));
      Value(response, nullptr);
    });
    routes.Get(R"(/wd/hub/session/([0-9]+)/screenshot)",
               [](const httplib::Request&, httplib::Response& response) {
                 // WebDriver sends a screenshot as Base64 text. The escape ends before P, which is
                 // no hex digit, so the first byte is 0x89, as in a real PNG file.
                 Value(response, Json(ToBase64(AsBytes(std::string_view("\x89PNG picture")))));
               });
    routes.Post(R"(/wd/hub/session/([0-9]+)/alert/(accept|dismiss))",
                [](const httplib::Request&, httplib::Response& response) {
                  // Accepting and dismissing both report that no alert is open, so the caller has
                  // to carry on from this error.
                  response.status = 404;
                  JsonObject error;
                  error["error"] = "no such alert";
                  Value(response, error);
                });
    routes.Delete(R"(/wd/hub/session/([0-9]+))",
                  [this](const httplib::Request&, httplib::Response& response) {
                    ++_ended;
                    Value(response, nullptr);
                  });
  });
}

std::string WebDriverStandIn::Hub() const { return _server->Address("/wd/hub"); }

int WebDriverStandIn::Port() const {
  const std::string address = _server->Address("/");
  const std::size_t colon = address.rfind(':');
  return std::stoi(address.substr(colon + 1));
}

std::vector<std::string> WebDriverStandIn::Scripts() const {
  const std::lock_guard lock(_lock);
  return _scripts;
}

Json WebDriverStandIn::LastCapabilities() const {
  const std::lock_guard lock(_lock);
  return _capabilities;
}

AgentStandIn::AgentStandIn() {
  _listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  // The port stays zero, so the system picks a free one at bind, and getsockname then tells which.
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  bind(_listener, reinterpret_cast<sockaddr*>(&address), length);
  listen(_listener, 4);
  getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
  _port = ntohs(address.sin_port);
  _thread = std::thread([this] { Serve(); });
}

AgentStandIn::~AgentStandIn() {
  _stopping = true;
  // Wakes a poll that is waiting on the listener. The descriptor is closed after the join, so that
  // Serve does not use a number that has been closed or given out again.
  shutdown(_listener, SHUT_RDWR);
  _thread.join();
  close(_listener);
}

void AgentStandIn::Set(const std::string& by, const std::string& value, JsonArray objects) {
  const std::lock_guard lock(_lock);
  _objects[by + ":" + value] = std::move(objects);
}

std::vector<std::string> AgentStandIn::Commands() const {
  const std::lock_guard lock(_lock);
  return _commands;
}

void AgentStandIn::Serve() {
  while (!_stopping) {
    pollfd waiting{_listener, POLLIN, 0};
    // Waits 50 ms at most, so that _stopping is looked at again even when nobody connects.
    if (poll(&waiting, 1, 50) <= 0) continue;
    const int client = accept(_listener, nullptr, nullptr);
    if (client < 0) continue;
    std::string pending;
    std::array<char, 4096> chunk;
    ssize_t count = 0;
    while (!_stopping && (count = recv(client, chunk.data(), chunk.size(), 0)) > 0) {
      pending.append(chunk.data(), static_cast<std::size_t>(count));
      // TCP keeps no message borders: one read may bring half a command or several. Each full line
      // is answered, and what follows the last newline stays in `pending` for the next read.
      for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
        const Json command = ParseJson(pending.substr(0, end));
        pending.erase(0, end + 1);
        JsonObject answer;
        answer["ok"] = true;
        const std::string action(FindMember(command, "do")->get_string());
        {
          const std::lock_guard lock(_lock);
          // Recorded before the reply goes out, so a client that has its answer can count on
          // Commands() holding the command.
          _commands.push_back(WriteJson(command));
          if (action == "find") {
            const std::string key = std::string(FindMember(command, "by")->get_string()) + ":" +
                                    std::string(FindMember(command, "value")->get_string());
            const auto found = _objects.find(key);
            // A search that no test has set up finds an empty list and still answers ok.
            answer["objects"] = found == _objects.end() ? JsonArray() : found->second;
          }
        }
        const std::string line = WriteJson(answer) + "\n";
        // MSG_NOSIGNAL makes a send to a client that has gone return an error instead of ending
        // the test process with SIGPIPE.
        send(client, line.data(), line.size(), MSG_NOSIGNAL);
      }
    }
    close(client);
  }
}

}  // namespace tessary::automation
