/*
 * Keeps the end of the grace period for a data removal on the device and counts down to it. Asking
 * for a removal stores a date 14 days ahead, and a successful cancellation deletes it. The
 * countdown compares that stored date with the clock, both in UTC, so it needs no answer from the
 * server.
 */
#include "playercentre/data/remove_data_model.h"

#include <cmath>
#include "foundation/storage/file_persistence.h"
#include "platform/core/data/time_converters.h"
#include "platform/core/files/app_directories.h"

namespace tessary::playercentre {

namespace {

constexpr double kSecondsPerDay = 86400;

}  // namespace

RemoveDataModel::RemoveDataModel(IPrivacyManager& privacyManager)
    : RemoveDataModel(privacyManager,
                      std::make_unique<FilePersistence>(AppDirectories::Data() / kFolder),
                      std::make_unique<DateTimeCore>()) {}

RemoveDataModel::RemoveDataModel(IPrivacyManager& privacyManager,
                                 std::unique_ptr<IPersistence> filePersistence,
                                 std::unique_ptr<IDateTime> dateTime)
    : _privacyManager(privacyManager),
      _filePersistence(std::move(filePersistence)),
      _dateTime(std::move(dateTime)) {}

Task<PrivacyResponseModel> RemoveDataModel::RequestDataRemoval(std::string emailToSend) {
  Task<PrivacyResponseModel> answer = _privacyManager.RequestDataRemoval(std::move(emailToSend));
  UpdateDataRemovalProcessingTime(_dateTime->UtcNow().ToUnixMilliseconds());
  return answer;
}

void RemoveDataModel::UpdateDataRemovalProcessingTime(std::int64_t removalRequestCreatedTime) {
  // The end of the grace period is stored, not the time of the request: a request made on 1 March
  // is kept as 15 March.
  _filePersistence->Put(DataRemovalProcessingTimeLabel,
                        DateTime::FromUnixMilliseconds(removalRequestCreatedTime)
                            .AddDays(DataRemovalGracePeriodInDays));
}

Task<PrivacyResponseModel> RemoveDataModel::CancelDataRemoval() {
  const PrivacyResponseModel answer = co_await _privacyManager.CancelDataRemoval();
  if (answer.Success) _filePersistence->Remove(DataRemovalProcessingTimeLabel);
  co_return answer;
}

DateTime RemoveDataModel::GetDataRemovalProcessingTime() const {
  return _filePersistence->TryGet<DateTime>(DataRemovalProcessingTimeLabel)
      .value_or(_dateTime->UtcNow().AddDays(DataRemovalGracePeriodInDays));
}

std::uint8_t RemoveDataModel::GetNumberOfDaysRemaining() const {
  const std::int64_t seconds =
      GetDataRemovalProcessingTime().ToUnixSeconds() - _dateTime->UtcNow().ToUnixSeconds();
  // Rounds up, so a day that has begun counts as a whole one: 90000 seconds are 1.04 days and give
  // 2, and a single second gives 1.
  const double days = std::ceil(static_cast<double>(seconds) / kSecondsPerDay);
  // The clamp must come before the cast, because converting a negative double to an unsigned type
  // is undefined. A date in the past gives 0, and a clock set back can't give more than 14.
  return static_cast<std::uint8_t>(std::clamp(days, 0.0, double{DataRemovalGracePeriodInDays}));
}

}  // namespace tessary::playercentre
