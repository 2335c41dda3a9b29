/*
 * Keeps scheduled notifications in one text file as JSON records with a splitter between them.
 * Save joins the records and replaces the whole file; Load splits on the same marker and parses
 * each piece by itself, so an unreadable record costs only itself.
 */
#include "device/notifications/notification_data.h"

#include "foundation/logging/core_logger.h"
#include "platform/core/data/json.h"
#include "platform/core/files/app_directories.h"
#include "platform/core/files/file_io.h"
#include "platform/core/text/format.h"
#include "platform/core/text/strings.h"

namespace tessary::device {
namespace {

constexpr std::string_view kFileName = "Tessary-CoreLocalNotifications.dat";
// Files already written contain this marker, so with a changed value Load would no longer separate
// their records.
constexpr std::string_view kSplitter = "<-|-|-|->";
// In bytes, line breaks included: an empty object between two line breaks has 4 and is dropped.
constexpr std::size_t kShortestRecord = 10;

}  // namespace

std::string NotificationData::ToString() const {
  return Format("Key: {0} Id: {1} Title: {2}, Body: {3}, FireTime: {4:HH:mm:ss}", Key, Id, Title,
                Body, FireTime);
}

void NotificationData::Describe(Fields& f) {
  f("Key", Key)("Id", Id)("Title", Title)("Body", Body)("Badge", Badge);
  f("ScheduleTime", ScheduleTime)("FireTime", FireTime)("IntentData", IntentData, kNullIfEmpty);
  f("ScheduleAfterAppClose", ScheduleAfterAppClose)("SecondsAfterAppClose", SecondsAfterAppClose);
  f("Group", Group)("GroupSummary", GroupSummary);
}

std::filesystem::path NotificationStore::File() { return AppDirectories::Data() / kFileName; }

std::vector<NotificationData> NotificationStore::Load() {
  const std::string path = File();
  std::string text;
  try {
    text = ReadFileText(path);
  } catch (const std::filesystem::filesystem_error& failure) {
    CoreLogger::LogWarning(
        Format("Failed to read from {0} with exception: {1}", path, failure.what()),
        kNotificationsLogTag);
    // A failed read gives the same empty list as a file without records; only the log tells them
    // apart.
    return {};
  }
  CoreLogger::Log("Notifications data:" + text + "\nread from file: " + path, kNotificationsLogTag);

  std::vector<NotificationData> notifications;
  // Two records A and B are stored as A, line break, splitter, line break, B. The breaks left on
  // the pieces are whitespace, which JSON permits.
  for (const std::string& piece : Split(text, kSplitter, EmptyPieces::Drop)) {
    CoreLogger::Log("Read JSON: " + piece, kNotificationsLogTag);
    // Checked before parsing, so that a scrap is passed over without a warning.
    if (piece.size() < kShortestRecord) continue;
    try {
      notifications.push_back(FromJsonText<NotificationData>(piece));
    } catch (const DataError& failure) {
      CoreLogger::LogWarning(Format("Skipping an unreadable notification: {0}", failure.what()),
                             kNotificationsLogTag);
    }
  }
  return notifications;
}

void NotificationStore::Save(const std::vector<NotificationData>& notifications) {
  if (notifications.empty()) return;
  std::string text;
  for (const NotificationData& notification : notifications) {
    // The text is empty only before the first record, so the splitter stands between records and
    // not at either end.
    if (!text.empty()) text += Format("\n{0}\n", kSplitter);
    text += ToJsonText(notification);
  }

  const std::string path = File();
  try {
    WriteFileAtomically(path, text);
    CoreLogger::Log("Notifications data:\n" + text + "\nwritten to file: " + path,
                    kNotificationsLogTag);
  } catch (const std::filesystem::filesystem_error& failure) {
    CoreLogger::LogWarning(
        Format("Failed to write to {0} with exception: {1}", path, failure.what()),
        kNotificationsLogTag);
    CoreLogger::LogError("Unable to write notifications data", kNotificationsLogTag);
  }
}

}  // namespace tessary::device
