/*
 * Chooses the reminder's text and works out how the silent hours bear on a given time. The text
 * falls back step by step from the configured choices to a fixed term and then to a built-in
 * sentence.
 */
#include "device/notifications/local_notifications_config.h"

#include "foundation/logging/cdebug.h"
#include "platform/core/random/random.h"
#include "platform/engine/terms/terms.h"

namespace tessary::device {
namespace {

constexpr std::string_view kReminderTerm = "notifications_come_back_and_play";
constexpr std::string_view kReminderBody =
    "⏳ Take a break and challenge yourself with a new puzzle!";

// A missing term and an empty translation look the same to the callers, and both make them fall
// back.
std::string TranslationOrEmpty(std::string_view term) {
  const std::string* text = Terms::Current().Find(term);
  return text ? *text : "";
}

}  // namespace

std::optional<std::string> PickNotificationBody(const std::vector<std::string>& terms,
                                                const std::vector<std::string>& texts) {
  const auto& choices = terms.empty() ? texts : terms;
  if (choices.empty()) return std::nullopt;
  const std::size_t index = Random::Shared().Range(0, static_cast<int>(choices.size()));
  const std::string body = terms.empty() ? "" : TranslationOrEmpty(terms[index]);
  if (!body.empty()) return body;
  // The index was drawn for the terms and can lie beyond the texts: with three terms and one text,
  // an untranslated third term gives nothing.
  return index < texts.size() ? std::optional(texts[index]) : std::nullopt;
}

// The span has to cross midnight. With 22 and 6, the hours 23 and 3 are silent and 6 is not. Equal
// hours make the whole day silent.
bool LocalNotificationsConfig::IsSilent(DateTime time) const {
  if (SilenceNotificationsStartHour < SilenceNotificationsEndHour) {
    CDebug::LogErrorFormat(
        "_silenceNotificationsStartHour {0} cannot be less than _silenceNotificationsEndHour {1}",
        SilenceNotificationsStartHour, SilenceNotificationsEndHour);
    return false;
  }
  return time.Hour() >= SilenceNotificationsStartHour || time.Hour() < SilenceNotificationsEndHour;
}

TimeSpan LocalNotificationsConfig::TimeUntilEndOfSilence(DateTime time) const {
  const std::chrono::hours hour(time.Hour());
  const std::chrono::minutes minute(time.Minute());
  std::chrono::hours end(SilenceNotificationsEndHour);
  // Exactly at the end hour nothing is left to wait; the next line would otherwise add a day.
  if (hour == end && minute == 0min) return {};
  // The end lies on the next day. At 23:30 with an end of 6 this gives 30 h - 23 h 30 min - 1 min,
  // which is 6 h 29 min.
  if (hour >= end) end += 24h;
  return end - hour - minute - 1min;
}

std::string LocalNotificationsConfig::PickReminderBody() const {
  if (auto picked = PickNotificationBody(ReminderKeys, ReminderNotifications)) return *picked;
  const std::string body = TranslationOrEmpty(kReminderTerm);
  // A translation equal to the term itself counts as missing.
  return body.empty() || body == kReminderTerm ? std::string(kReminderBody) : body;
}

void LocalNotificationsConfig::Describe(Fields& f) {
  f("SilenceNotificationsStartHour", SilenceNotificationsStartHour);
  f("SilenceNotificationsEndHour", SilenceNotificationsEndHour);
  f("OffsetInSecondsAfterSilence", OffsetInSecondsAfterSilence)("ReminderInHours", ReminderInHours);
  f("ReminderNotifications", ReminderNotifications)("ReminderKeys", ReminderKeys);
}

}  // namespace tessary::device
