/*
 * Drives a device over the W3C WebDriver protocol. The constructor opens a session and keeps its
 * id, which the later calls put into their paths, and Quit ends that session, so it has to come
 * last. All requests pass through Command, which blocks for the answer, unwraps its "value" and
 * turns error answers into WebDriverError.
 */
#include "tools/automation/mobile_driver.h"

#include <fmt/format.h>

#include "platform/core/text/bytes.h"
#include "tools/automation/process_utils.h"

namespace tessary::automation {
namespace {

constexpr auto kPollClickable = std::chrono::milliseconds(500);
// The W3C key under which an element's reference comes.
constexpr std::string_view kElementKey = "element-6066-11e4-a52e-4f735466cecf";

}  // namespace

// The options are sent as {"capabilities": {"alwaysMatch": {...}}}, so the server must meet all of
// them or refuse the session. If this throws there is no object, and so no session to quit.
MobileDriver::MobileDriver(DevicePlatform platform, std::string serverAddress,
                           const DriverOptions& options)
    : _platform(platform), _serverAddress(std::move(serverAddress)) {
  JsonObject capabilities;
  capabilities["alwaysMatch"] = options;
  JsonObject body;
  body["capabilities"] = capabilities;
  const Json value = Command("POST", "/session", body);
  const Json* id = FindMember(value, "sessionId");
  if (!id || !id->is_string()) throw WebDriverError("The server opened no session");
  _sessionId = std::string(id->get_string());
}

// A null `body` sends no content at all. WebDriver wants a JSON object with each POST, so commands
// without parameters pass an empty JsonObject instead.
Json MobileDriver::Command(const std::string& method, const std::string& path, const Json& body) {
  const WebAnswer answer =
      _client.Send(method, _serverAddress + path, body.is_null() ? "" : WriteJson(body),
                   body.is_null() ? "" : "application/json; charset=utf-8");
  Json reply = nullptr;
  try {
    reply = answer.Body.empty() ? Json(nullptr) : ParseJson(answer.Body);
  } catch (const std::exception&) {
    // Reached when the body is not JSON, such as an HTML error page, whatever the status was.
    throw WebDriverError(fmt::format("{} {}: {}", method, path, DescribeRefusal(answer)));
  }
  const Json* value = FindMember(reply, "value");
  if (!answer.IsSuccess()) {
    const Json* error = value ? FindMember(*value, "error") : nullptr;
    const Json* message = value ? FindMember(*value, "message") : nullptr;
    throw WebDriverError(fmt::format(
        "{} {}: {} {}", method, path,
        error && error->is_string() ? std::string(error->get_string()) : DescribeRefusal(answer),
        message && message->is_string() ? std::string(message->get_string()) : ""));
  }
  // Commands with nothing to report, such as a click, answer a null value; a missing one is
  // treated alike.
  return value ? *value : Json(nullptr);
}

Json MobileDriver::ExecuteScript(const std::string& script) {
  JsonObject body;
  body["script"] = script;
  // The protocol requires "args" even when the script takes none.
  body["args"] = JsonArray();
  return Command("POST", "/session/" + _sessionId + "/execute/sync", body);
}

std::string MobileDriver::TakeScreenshot() {
  const Json value = Command("GET", "/session/" + _sessionId + "/screenshot");
  if (!value.is_string()) throw WebDriverError("The screenshot came without a picture");
  // The picture comes as base64 text. The returned string holds the decoded image bytes, not
  // readable text.
  return BytesToText(FromBase64(value.get_string()));
}

void MobileDriver::DismissAlert() {
  Command("POST", "/session/" + _sessionId + "/alert/dismiss", JsonObject());
}

void MobileDriver::AcceptAlert() {
  Command("POST", "/session/" + _sessionId + "/alert/accept", JsonObject());
}

// Tries first and checks the time after, so a zero timeout still gives one attempt, and two
// seconds give five, at 0, 500, 1000, 1500 and 2000 ms. Only the pauses are counted, so slow
// commands make the real wait longer.
void MobileDriver::ClickWhenClickable(const std::string& elementId, std::chrono::seconds timeout) {
  JsonObject search;
  search["using"] = "id";
  search["value"] = elementId;
  for (auto waited = std::chrono::milliseconds(0);; waited += kPollClickable) {
    try {
      // The element is searched for anew in each round, because a reference goes stale once the
      // screen replaces its element.
      const Json element = Command("POST", "/session/" + _sessionId + "/element", search);
      const Json* reference = FindMember(element, kElementKey);
      if (reference && reference->is_string()) {
        const std::string path =
            "/session/" + _sessionId + "/element/" + std::string(reference->get_string());
        if (Command("GET", path + "/enabled") == Json(true)) {
          // A click that the server refuses is caught below as well and tried again in the next
          // round.
          Command("POST", path + "/click", JsonObject());
          return;
        }
      }
    } catch (const WebDriverError&) {
      // Not there yet.
    }
    if (waited >= timeout) throw WebDriverError(fmt::format("No clickable element {}", elementId));
    SleepFor(kPollClickable);
  }
}

void MobileDriver::Quit() { Command("DELETE", "/session/" + _sessionId); }

}  // namespace tessary::automation
