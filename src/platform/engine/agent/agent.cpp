/*
 * Turns one line of JSON into one action on the Driver and one line of JSON back.
 * AnswerAgentCommand parses the line, Obey looks up its "do" in kCommands, and the function found
 * there reads its arguments through a Call and adds results to the Call's Answer. Errors travel as
 * exceptions up to AnswerAgentCommand, which drops the half-built answer and writes the failure
 * instead.
 */
#include "platform/engine/agent/agent.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/core/data/json.h"
#include "platform/core/log/log.h"
#include "platform/engine/scene/world.h"

namespace tessary {
namespace {

// The most virtual time that one line may ask for. More would hold the game and its answer for
// hours of real time; a longer wait is several lines.
constexpr Seconds kLongestCommand = 24h;

// Lives for one command and only refers to the driver and the parsed JSON, so both must outlast
// it. Answer starts as a success; a command that fails throws and never edits "ok".
struct Call {
  Driver& Game;
  const JsonObject& Command;
  JsonObject Answer{{"ok", true}};

  const Json& Member(std::string_view name) const {
    const Json* value = Command.if_contains(name);
    if (!value) throw DataError(fmt::format("\"{}\" is missing", name));
    return *value;
  }

  template <class T>
  T Get(std::string_view name) const {
    // Looked up outside the try, because the error for a missing member already names it. Only
    // errors of conversion get the name added below.
    const Json& value = Member(name);
    try {
      return FromJson<T>(value);
    } catch (DataError& failure) {
      failure.Within(name);
      throw;
    }
  }

  Vec2 Point(std::string_view name) const {
    const auto numbers = Get<std::vector<float>>(name);
    if (numbers.size() != 2 || !std::isfinite(numbers[0]) || !std::isfinite(numbers[1]))
      throw DataError(fmt::format("\"{}\" must be [x,y]", name));
    return {numbers[0], numbers[1]};
  }

  Seconds Duration() const {
    // A value that is no number becomes -1, so it fails the range check and gets the same message
    // as a number out of range.
    const double seconds = Member("seconds").is_number() ? Get<double>("seconds") : -1;
    // Written as a negated "in range" so that NaN, for which every comparison is false, is refused
    // too.
    if (!(seconds >= 0 && Seconds{seconds} <= kLongestCommand)) {
      throw DataError(
          fmt::format("\"seconds\" must be from 0 to {}", Seconds{kLongestCommand}.count()));
    }
    return Seconds{seconds};
  }

  void Report(const std::vector<FoundObject>& found) {
    JsonArray objects;
    for (const FoundObject& object : found) {
      const Rect& area = object.Area;
      JsonArray rect;
      // The order is x, y, width, height, each rounded to a whole pixel by itself.
      for (const float number : {area.Min.x, area.Min.y, area.Width(), area.Height()}) {
        rect.emplace_back(std::lround(number));
      }
      objects.push_back(JsonObject{{"id", object.Id},
                                   {"name", object.Name},
                                   {"path", object.Path},
                                   {"text", object.Text},
                                   {"enabled", object.Enabled},
                                   {"rect", rect}});
    }
    Answer["objects"] = std::move(objects);
  }
};

void Find(Call& call) {
  const Json& value = call.Member("value");
  // Driver::Find compares text, so a value that is not a string is turned back into its JSON: 42
  // becomes "42", and an id may be sent with or without quotes.
  const std::string text = value.is_string() ? call.Get<std::string>("value") : ToJsonText(value);
  const std::string kind = call.Get<std::string>("by");
  const std::optional<By> by = ParseEnum<By>(kind);
  if (!by) throw DataError(fmt::format("cannot find by \"{}\"", kind));
  call.Report(call.Game.Find(*by, text));
}

void PressKey(Call& call) {
  const std::string name = call.Get<std::string>("name");
  const std::optional<Key> key = KeyFromName(name);
  if (!key) throw DataError(fmt::format("unknown key \"{}\"", name));
  call.Game.PressKey(*key);
}

// Runs no frame, so it shows the state that earlier commands left behind.
void Status(Call& call) {
  call.Answer["scene"] = World::Current().ActiveScene().Name();
  call.Answer["time"] = MainLoop::Current().RealTime().count();
  call.Answer["errors"] = Log::ErrorCount();
}

// Time that a stopping game did not let pass is not reported as passed.
void CheckNotEnding() {
  if (World::Current().IsQuitRequested()) throw std::runtime_error("The game is ending");
}

void Advance(Call& call) {
  call.Game.Advance(call.Duration());
  CheckNotEnding();
}

void Swipe(Call& call) {
  // The arguments are all read before the swipe begins, so a bad one fails without touching the
  // game.
  call.Game.Swipe(call.Point("from"), call.Point("to"), call.Duration());
  CheckNotEnding();
}

// A command without an entry here is answered as unknown. "quit" only asks the world to end and is
// itself answered with success.
constexpr std::pair<std::string_view, void (*)(Call&)> kCommands[] = {
    {"advance", Advance},
    {"find", Find},
    {"tappable", [](Call& c) { c.Report(c.Game.Tappable()); }},
    {"tap", [](Call& c) { c.Game.Tap(c.Point("at")); }},
    {"swipe", Swipe},
    {"type", [](Call& c) { c.Game.Type(c.Get<std::string>("text")); }},
    {"key", PressKey},
    {"focus", [](Call& c) { c.Game.Focus(c.Get<bool>("on")); }},
    {"screenshot", [](Call& c) { c.Game.Screenshot(c.Get<std::string>("file")); }},
    {"status", Status},
    {"quit", [](Call&) { World::Current().RequestQuit(); }},
};

JsonObject Obey(Driver& driver, const JsonObject& command) {
  Call call{driver, command};
  const std::string wanted = call.Get<std::string>("do");
  for (const auto& [name, run] : kCommands) {
    if (name != wanted) continue;
    run(call);
    // A plain return would copy the member, since only whole local variables are moved by
    // themselves.
    return std::move(call.Answer);
  }
  throw DataError(fmt::format("unknown command \"{}\"", wanted));
}

}  // namespace

std::string AnswerAgentCommand(Driver& driver, std::string_view command) {
  try {
    // The parsed JSON is a temporary that lasts to the end of this expression, which covers the
    // whole run of the command.
    return ToJsonText(Obey(driver, AsObject(ParseJson(command))));
  } catch (const std::exception& failure) {
    return ToJsonText(JsonObject{{"ok", false}, {"error", failure.what()}});
  }
}

}  // namespace tessary
