/*
 * Answers WebDriver-style HTTP requests by running the game as a local process in place of an app
 * on a phone. Route, called by the constructor, sets up the handlers: one starts a game with its
 * own folder and agent driver, and the later requests find that session by the id in their path
 * and work through its agent. `_lock` guards the session map, the id counter and the list of
 * scripts, while each session has a lock of its own for its agent. Bind comes before Serve; Stop
 * ends the serving and then drops the sessions.
 */
#include "tools/device_server/desktop_device_server.h"

#include <fmt/format.h>
#include <httplib.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/core/data/json_text.h"
#include "platform/core/text/bytes.h"
#include "tools/automation/agent_driver.h"
#include "tools/automation/mobile_driver_settings.h"
#include "tools/automation/process_utils.h"

namespace tessary::automation {
namespace {

constexpr auto kGameComesUp = std::chrono::seconds(60);
// The member name that WebDriver fixes for an element reference; clients look for the element's id
// under it and would not recognise another name.
constexpr std::string_view kElementKey = "element-6066-11e4-a52e-4f735466cecf";

// A WebDriver reply carries its result under "value", so null is sent as {"value":null} and a
// refusal as an object with the error inside it.
void Answer(httplib::Response& response, const Json& value, int status = 200) {
  JsonObject body;
  body["value"] = value;
  response.status = status;
  response.set_content(WriteJson(body), "application/json; charset=utf-8");
}

void Refuse(httplib::Response& response, int status, std::string_view error, std::string message) {
  JsonObject value;
  value["error"] = error;
  value["message"] = message;
  Answer(response, value, status);
}

// Reads "alwaysMatch" alone. No such block, no such name and a value that is not text come out
// alike as an empty string, which the caller takes as missing.
std::string Capability(const Json& capabilities, std::string_view name) {
  const Json* match = FindMember(capabilities, "alwaysMatch");
  const Json* value = match ? FindMember(*match, name) : nullptr;
  return value && value->is_string() ? std::string(value->get_string()) : "";
}

}  // namespace

// One game started for a session, with its own data directory.
struct DesktopDeviceServer::Session {
  pid_t Game = 0;
  std::filesystem::path DataDir;
  std::unique_ptr<AgentDriver> Agent;
  std::mutex Lock;

  ~Session() {
    // The agent goes first, while the game that it talks to still runs; the folder goes last,
    // after the game that has its data and log there was told to end. A Game of 0 means that none
    // was started. Errors in the removal are dropped, since a destructor should not throw.
    Agent.reset();
    if (Game) ProcessUtils::End(Game);
    std::error_code ignored;
    std::filesystem::remove_all(DataDir, ignored);
  }
};

DesktopDeviceServer::DesktopDeviceServer(Options options)
    : _options(std::move(options)), _http(std::make_unique<httplib::Server>()) {
  Route();
}

DesktopDeviceServer::~DesktopDeviceServer() = default;

std::uint16_t DesktopDeviceServer::Bind() {
  if (!_http->bind_to_port(_options.Address, _options.Port))
    throw std::runtime_error(
        fmt::format("Cannot listen on {}:{}", _options.Address, _options.Port));
  return _options.Port;
}

// Blocks until the server is stopped, and listens on the port that Bind opened, so Bind must have
// succeeded first.
void DesktopDeviceServer::Serve() { _http->listen_after_bind(); }

void DesktopDeviceServer::Stop() {
  _http->stop();
  const std::lock_guard lock(_lock);
  // Clearing the map ends the games, except where a handler still holds its session: that game
  // ends when the handler lets go.
  _sessions.clear();
}

std::vector<std::string> DesktopDeviceServer::Scripts() const {
  const std::lock_guard lock(_lock);
  return _scripts;
}

void DesktopDeviceServer::Route() {
  const std::string base = _options.BasePath;
  // Gives a shared_ptr, so that a session stays alive to the end of a handler even if a Delete
  // takes it out of the map meanwhile. The handlers capture this lambda by copy, for Route has
  // returned by the time they run.
  const auto session = [this](const httplib::Request& request) -> std::shared_ptr<Session> {
    const std::lock_guard lock(_lock);
    const auto found = _sessions.find(request.matches[1].str());
    return found == _sessions.end() ? nullptr : found->second;
  };
  const auto unknownSession = [](httplib::Response& response) {
    Refuse(response, 404, "invalid session id", "No such session");
  };

  _http->Post(base + "/session", [this](const httplib::Request& request,
                                        httplib::Response& response) {
    try {
      const Json capabilities = *FindMember(ParseJson(request.body), "capabilities");
      const std::string app =
          Capability(capabilities, std::string(MobileDriverSettings::kVendorPrefix) + "app");
      if (app.empty()) return Refuse(response, 400, "invalid argument", "No app to start");
      auto started = std::make_shared<Session>();
      char folder[] = "/tmp/tessary-device-XXXXXX";
      if (!mkdtemp(folder)) return Refuse(response, 500, "session not created", "No data folder");
      started->DataDir = folder;
      std::vector<std::string> arguments{"--data-dir", started->DataDir.string(), "--agent-port",
                                         std::to_string(_options.AgentPort)};
      arguments.insert(arguments.end(), _options.GameArguments.begin(),
                       _options.GameArguments.end());
      // The process id is stored before the agent is made: if AgentDriver throws, `started` is
      // destroyed on the way to the catch, and with it the game is ended and the folder removed.
      started->Game = ProcessUtils::Start(app, arguments, started->DataDir / "game.log");
      started->Agent = std::make_unique<AgentDriver>("127.0.0.1", _options.AgentPort, kGameComesUp);
      std::string id;
      {
        const std::lock_guard lock(_lock);
        id = std::to_string(_nextSession++);
        _sessions[id] = started;
      }
      JsonObject value;
      value["sessionId"] = id;
      // "alwaysMatch" is sure to be there: without it `app` would have been empty and refused
      // above.
      value["capabilities"] = *FindMember(capabilities, "alwaysMatch");
      Answer(response, value);
    } catch (const std::exception& failure) {
      Refuse(response, 500, "session not created", failure.what());
    }
  });

  _http->Delete(base + R"(/session/([^/]+))",
                [this](const httplib::Request& request, httplib::Response& response) {
                  // Declared outside the lock's block: the session leaves the map under the lock,
                  // but its game ends as the handler returns, when other sessions can already be
                  // looked up again.
                  std::shared_ptr<Session> ended;
                  {
                    const std::lock_guard lock(_lock);
                    const auto found = _sessions.find(request.matches[1].str());
                    if (found != _sessions.end())
                      ended = std::move(found->second), _sessions.erase(found);
                  }
                  if (!ended) return Refuse(response, 404, "invalid session id", "No such session");
                  Answer(response, nullptr);
                });

  _http->Post(base + R"(/session/([^/]+)/execute/sync)", [this, session, unknownSession](
                                                             const httplib::Request& request,
                                                             httplib::Response& response) {
    if (!session(request)) return unknownSession(response);
    const Json* script = FindMember(ParseJson(request.body), "script");
    const std::lock_guard lock(_lock);
    _scripts.push_back(script && script->is_string() ? std::string(script->get_string()) : "");
    Answer(response, nullptr);
  });

  _http->Get(
      base + R"(/session/([^/]+)/screenshot)",
      [session, unknownSession](const httplib::Request& request, httplib::Response& response) {
        const std::shared_ptr<Session> running = session(request);
        if (!running) return unknownSession(response);
        try {
          // Declared after `running`, so the lock is given up before the session can be destroyed
          // with it. It also keeps two screenshots of one session from writing the same file at
          // once.
          const std::lock_guard lock(running->Lock);
          const std::filesystem::path file = running->DataDir / "screenshot.png";
          running->Agent->Screenshot(file.string());
          std::ifstream picture(file, std::ios::binary);
          std::ostringstream bytes;
          bytes << picture.rdbuf();
          const std::string picked = bytes.str();
          Answer(response, Json(ToBase64(AsBytes(picked))));
        } catch (const std::exception& failure) {
          Refuse(response, 500, "unable to capture screen", failure.what());
        }
      });

  _http->Post(
      base + R"(/session/([^/]+)/alert/(dismiss|accept))",
      [session, unknownSession](const httplib::Request& request, httplib::Response& response) {
        if (!session(request)) return unknownSession(response);
        Refuse(response, 404, "no such alert", "A desktop shows no system alert");
      });

  // Elements are the game's objects; the id that a test looks for is an object's name.
  _http->Post(
      base + R"(/session/([^/]+)/element)",
      [session, unknownSession](const httplib::Request& request, httplib::Response& response) {
        const std::shared_ptr<Session> running = session(request);
        if (!running) return unknownSession(response);
        const Json search = ParseJson(request.body);
        const Json* value = FindMember(search, "value");
        try {
          const std::lock_guard lock(running->Lock);
          const AgentObject found = running->Agent->Find(
              AgentBy::Name, value && value->is_string() ? std::string(value->get_string()) : "");
          JsonObject element;
          element[kElementKey] = std::to_string(found.Id);
          Answer(response, element);
        } catch (const std::exception& failure) {
          Refuse(response, 404, "no such element", failure.what());
        }
      });

  _http->Get(
      base + R"(/session/([^/]+)/element/([0-9]+)/enabled)",
      [session, unknownSession](const httplib::Request& request, httplib::Response& response) {
        const std::shared_ptr<Session> running = session(request);
        if (!running) return unknownSession(response);
        const std::lock_guard lock(running->Lock);
        // Enabled means here that an object with this id can still be found; one that is gone
        // gives false, not an error.
        Answer(response,
               Json(!running->Agent->FindAll(AgentBy::Id, request.matches[2].str()).empty()));
      });

  _http->Post(
      base + R"(/session/([^/]+)/element/([0-9]+)/click)",
      [session, unknownSession](const httplib::Request& request, httplib::Response& response) {
        const std::shared_ptr<Session> running = session(request);
        if (!running) return unknownSession(response);
        try {
          const std::lock_guard lock(running->Lock);
          // Looked up anew, so that the tap goes to where the object is now and not to where it
          // was when the client found it.
          const AgentObject found = running->Agent->Find(AgentBy::Id, request.matches[2].str());
          running->Agent->Tap(found.CentreX(), found.CentreY());
          Answer(response, nullptr);
        } catch (const std::exception& failure) {
          Refuse(response, 404, "no such element", failure.what());
        }
      });

  _http->set_error_handler([](const httplib::Request&, httplib::Response& response) {
    // The server calls this for error statuses, also for those that Refuse has set; a body already
    // written is left as it is, and a path that no handler matches gets an answer in the same
    // form.
    if (response.body.empty())
      Refuse(response, response.status, "unknown command", "Not a command");
  });
}

}  // namespace tessary::automation
