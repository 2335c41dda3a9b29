/*
 * Talks to the game's test agent over one TCP connection, where each command is a line of JSON and
 * so is each answer. The public calls collect members, Command adds the action, and Ask sends the
 * line and blocks until a whole answer is there. Waiting is done by repeating the find command
 * with sleeps between. Answers are matched to commands by order alone and nothing here locks, so
 * one driver must not be used from two threads at once.
 */
#include "tools/automation/agent_driver.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "platform/core/data/json_text.h"
#include "tools/automation/process_utils.h"

namespace tessary::automation {
namespace {

constexpr auto kRetryConnect = std::chrono::milliseconds(250);

// These words go out as the "by" member of a find command and also appear in the error messages.
std::string_view KindName(AgentBy by) {
  switch (by) {
    case AgentBy::Name:
      return "name";
    case AgentBy::Id:
      return "id";
    case AgentBy::Path:
      return "path";
    case AgentBy::Text:
      return "text";
  }
  return "name";
}

// A missing member and one that is not a string both give an empty string.
std::string Member(const Json& object, std::string_view name) {
  const Json* member = FindMember(object, name);
  return member && member->is_string() ? std::string(member->get_string()) : "";
}

// Members that are missing or of the wrong type keep the defaults of AgentObject. So an object
// without "enabled" counts as enabled and passes the filter in FindAll.
AgentObject ReadObject(const Json& json) {
  AgentObject object{
      .Name = Member(json, "name"), .Path = Member(json, "path"), .Text = Member(json, "text")};
  if (const Json* id = FindMember(json, "id"); id && id->is_int64())
    object.Id = static_cast<int>(id->get_int64());
  if (const Json* enabled = FindMember(json, "enabled"); enabled && enabled->is_bool())
    object.Enabled = enabled->get_bool();
  // The order is x, y, width, height; an array of another length leaves all four at 0.
  if (const Json* rect = FindMember(json, "rect");
      rect && rect->is_array() && rect->as_array().size() == 4) {
    std::array<float, 4> values{};
    for (std::size_t index = 0; index < 4; ++index)
      values[index] = static_cast<float>(rect->as_array()[index].to_number<double>());
    object.X = values[0], object.Y = values[1], object.Width = values[2], object.Height = values[3];
  }
  return object;
}

// `members` is a copy, so the caller's object stays without "do". The text must hold no raw line
// break, as Ask marks the end of a command with one.
std::string Command(std::string_view action, JsonObject members = {}) {
  members["do"] = action;
  return WriteJson(members);
}

JsonArray Point(float x, float y) { return JsonArray{x, y}; }

}  // namespace

AgentDriver::AgentDriver(std::string host, std::uint16_t port, std::chrono::seconds timeout) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1)
    throw AgentError("Not an IPv4 address: " + host);
  // The game may still be starting, so failed attempts are repeated. Only the pauses count as
  // waited: a timeout of 60 s means 240 pauses of 250 ms and 241 attempts, and a timeout of 0
  // still makes one.
  for (auto waited = std::chrono::milliseconds(0);; waited += kRetryConnect) {
    _socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return;
    // Each attempt needs a new socket, as one whose connect failed cannot portably be reused.
    // Closing it before the throw matters too, since the destructor does not run when a
    // constructor throws.
    close(_socket);
    _socket = -1;
    if (waited >= timeout)
      throw AgentError(fmt::format("The game's agent does not answer on {}:{}", host, port));
    SleepFor(kRetryConnect);
  }
}

AgentDriver::~AgentDriver() { Stop(); }

void AgentDriver::Stop() {
  if (_socket >= 0) close(_socket);
  // The -1 makes a second Stop, such as the destructor's, do nothing, and makes a later Ask throw
  // instead of writing to a descriptor number that may have been reused.
  _socket = -1;
}

std::string AgentDriver::Ask(const std::string& command) {
  if (_socket < 0) throw AgentError("The agent driver is stopped");
  const std::string line = command + "\n";
  for (std::size_t sent = 0; sent < line.size();) {
    // send may take only part of the line, hence the loop. MSG_NOSIGNAL turns a closed connection
    // into an error here; otherwise SIGPIPE could end the test process.
    const ssize_t count = send(_socket, line.data() + sent, line.size() - sent, MSG_NOSIGNAL);
    if (count <= 0) throw AgentError("The game's agent has gone");
    sent += static_cast<std::size_t>(count);
  }
  std::size_t end = 0;
  // recv knows nothing of lines: an answer may come in pieces, or with bytes after its end. If
  // {"ok":true} and a line break arrive, `end` is 11 and 12 bytes are erased; whatever follows
  // stays in _pending for the next call.
  while ((end = _pending.find('\n')) == std::string::npos) {
    std::array<char, 4096> chunk;
    const ssize_t count = recv(_socket, chunk.data(), chunk.size(), 0);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) throw AgentError("The game's agent has gone");
    _pending.append(chunk.data(), static_cast<std::size_t>(count));
  }
  std::string answer = _pending.substr(0, end);
  _pending.erase(0, end + 1);
  const Json reply = ParseJson(answer);
  // Only a literal true counts as success. The answer has already left _pending, so after a
  // refusal the next command still gets its own answer.
  if (const Json* ok = FindMember(reply, "ok"); !ok || *ok != Json(true))
    throw AgentError(fmt::format("The agent refused {}: {}", command, Member(reply, "error")));
  return answer;
}

std::vector<AgentObject> AgentDriver::FindAll(AgentBy by, const std::string& value) {
  JsonObject members;
  members["by"] = KindName(by);
  members["value"] = value;
  const Json reply = ParseJson(Ask(Command("find", members)));
  std::vector<AgentObject> found;
  if (const Json* objects = FindMember(reply, "objects"); objects && objects->is_array()) {
    for (const Json& object : objects->as_array()) {
      AgentObject seen = ReadObject(object);
      // Find, WaitFor and WaitForAbsence all build on this, so to them a disabled object is as
      // good as absent.
      if (seen.Enabled) found.push_back(std::move(seen));
    }
  }
  return found;
}

AgentObject AgentDriver::Find(AgentBy by, const std::string& value) {
  std::vector<AgentObject> found = FindAll(by, value);
  if (found.empty()) throw AgentError(fmt::format("No object with the {} {}", KindName(by), value));
  return std::move(found.front());
}

AgentObject AgentDriver::WaitFor(AgentBy by, const std::string& value,
                                 std::chrono::duration<double> timeout) {
  // It asks before it looks at the time, so a timeout of 0 still asks once, and 20 s gives up to
  // 41 questions. The time the answers take is not counted. A refusal or a lost connection throws
  // from FindAll at once and ends the wait.
  for (auto waited = std::chrono::duration<double>(0);; waited += kPoll) {
    if (std::vector<AgentObject> found = FindAll(by, value); !found.empty())
      return std::move(found.front());
    if (waited >= timeout)
      throw AgentError(fmt::format("No object with the {} {} after {:.1f} s", KindName(by), value,
                                   timeout.count()));
    SleepFor(kPoll);
  }
}

void AgentDriver::WaitForAbsence(AgentBy by, const std::string& value,
                                 std::chrono::duration<double> timeout) {
  for (auto waited = std::chrono::duration<double>(0);; waited += kPoll) {
    // An object that is merely disabled also ends the wait, as FindAll leaves it out.
    if (FindAll(by, value).empty()) return;
    if (waited >= timeout)
      throw AgentError(
          fmt::format("The object with the {} {} is still there", KindName(by), value));
    SleepFor(kPoll);
  }
}

void AgentDriver::Tap(float x, float y) {
  JsonObject members;
  members["at"] = Point(x, y);
  Ask(Command("tap", members));
}

void AgentDriver::Swipe(float fromX, float fromY, float toX, float toY,
                        std::chrono::duration<double> duration) {
  JsonObject members;
  members["from"] = Point(fromX, fromY);
  members["to"] = Point(toX, toY);
  members["seconds"] = duration.count();
  Ask(Command("swipe", members));
}

void AgentDriver::Advance(std::chrono::duration<double> duration) {
  JsonObject members;
  members["seconds"] = duration.count();
  Ask(Command("advance", members));
}

void AgentDriver::Screenshot(const std::string& file) {
  JsonObject members;
  // Only the file's name is sent; no picture comes back through this call.
  members["file"] = file;
  Ask(Command("screenshot", members));
}

}  // namespace tessary::automation
