#include "tracking/core/tracking_methods.h"

#include <fmt/format.h>

#include <stdexcept>

#include "foundation/logging/log_switches.h"
#include "platform/core/lifetime/owner.h"
#include "platform/core/log/log.h"

namespace tessary::tracking::TrackingMethods {
namespace {

#ifdef NDEBUG
constexpr bool kDevelopmentBuild = false;
#else
constexpr bool kDevelopmentBuild = true;
#endif

Handle<IEventSink> eventSink;

// 128-bit FNV-1a. Each text ends in a zero byte, so that "ab", "c" differs from "a", "bc".
class PayloadHash {
 public:
  void Append(std::string_view text) {
    for (const unsigned char byte : text) _value = (_value ^ byte) * kPrime;
    _value *= kPrime;
  }
  std::string ToString() const { return fmt::format("{:032x}", _value); }

 private:
  using Value = unsigned __int128;
  static constexpr Value kPrime = Value{1} << 88 | 0x13B;

  Value _value = Value{0x6C62272E07BB0142} << 64 | 0x62B821756295C58D;
};

void DebugEvent(std::string_view eventName, const orbell::TrackVars& variables) {
  std::string listing;
  bool dataValid = true;
  for (const auto& [key, value] : variables.BackingMap()) {
    listing += fmt::format(R"("{}" has value "{}". )", key, value.value_or(""));
    if (key == "dataValid" && value == "False") dataValid = false;
  }
  Log::Write(dataValid ? LogLevel::Info : LogLevel::Error,
             fmt::format("[TrackingMethods] <color=cyan>Tracking event {0} sent</color>, and "
                         "dataValid is: {1}. Payload contained the following: {2}",
                         eventName, ValueText(dataValid), listing));
}

}  // namespace

void SetEventSink(IEventSink& sink) { eventSink = sink; }

void EvaluateAndSubmitEvent(std::string_view eventName,
                            const std::vector<std::optional<TrackedVariable>>& trackedVariables) {
  auto payload = orbell::TrackVars::Create();
  PayloadHash hash;
  std::vector<std::string_view> invalidNames;
  for (const auto& variable : trackedVariables) {
    if (!variable) {
      Log::Warning(fmt::format("Ignoring null TrackedVariable in event {}", eventName));
      continue;
    }
    payload.Add(variable->Key, variable->Value);
    hash.Append(variable->Key);
    hash.Append(variable->Value);
    if (!variable->DataValid) invalidNames.push_back(variable->Key);
  }

  payload.Add("core_hash", hash.ToString());
  if (!invalidNames.empty()) {
    payload.Add("dataValid", false)
        .Add("invalidVariables", fmt::to_string(fmt::join(invalidNames, ",")));
  }
  if (kDevelopmentBuild) payload.Add("debugBuild", true);
  SubmitEvent(std::string(eventName), std::move(payload));
}

void SubmitEvent(const std::string& eventName, orbell::TrackVars variables) {
  if (!eventSink) throw std::logic_error("The backend client has no tracking settings module.");
  if (!eventSink->ShouldTrackEvent(eventName)) {
    return Log::Info(
        fmt::format("Tracking event {0} is disabled on Ostrel and will not be sent.", eventName));
  }
  eventSink->LogCustomEvent(eventName, variables);
  if constexpr (kCoreLogs) DebugEvent(eventName, variables);
}

}  // namespace tessary::tracking::TrackingMethods
