#include "platform/engine/agent/agent.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/core/data/json.h"
#include "platform/core/log/log.h"
#include "platform/engine/scene/world.h"

namespace tessary {
namespace {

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
    if (numbers.size() != 2) throw DataError(fmt::format("\"{}\" must be [x,y]", name));
    return {numbers[0], numbers[1]};
  }

  Seconds Duration() const {
    const double seconds = Get<double>("seconds");
    if (!std::isfinite(seconds) || seconds < 0) throw DataError("\"seconds\" must be 0 or more");
    return Seconds{seconds};
  }

  void Report(const std::vector<FoundObject>& found) {
    JsonArray objects;
    for (const FoundObject& object : found) {
      const Rect& area = object.Area;
      JsonArray rect;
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

void Status(Call& call) {
  call.Answer["scene"] = World::Current().ActiveScene().Name();
  call.Answer["time"] = MainLoop::Current().RealTime().count();
  call.Answer["errors"] = Log::ErrorCount();
}

constexpr std::pair<std::string_view, void (*)(Call&)> kCommands[] = {
    {"advance", [](Call& c) { c.Game.Advance(c.Duration()); }},
    {"find", Find},
    {"tappable", [](Call& c) { c.Report(c.Game.Tappable()); }},
    {"tap", [](Call& c) { c.Game.Tap(c.Point("at")); }},
    {"swipe", [](Call& c) { c.Game.Swipe(c.Point("from"), c.Point("to"), c.Duration()); }},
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
    return std::move(call.Answer);
  }
  throw DataError(fmt::format("unknown command \"{}\"", wanted));
}

}  // namespace

std::string AnswerAgentCommand(Driver& driver, std::string_view command) {
  try {
    return ToJsonText(Obey(driver, AsObject(ParseJson(command))));
  } catch (const std::exception& failure) {
    return ToJsonText(JsonObject{{"ok", false}, {"error", failure.what()}});
  }
}

}  // namespace tessary
