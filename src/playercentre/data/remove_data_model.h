// When a requested removal of the player's data will be carried out, kept on the device so that
// the screen can count down the days of grace that the player has to change their mind.
#pragma once

#include <cstdint>
#include <memory>
#include "foundation/storage/persistence.h"
#include "foundation/system/date_time_core.h"
#include "playercentre/privacy/privacy_manager.h"

namespace tessary::playercentre {

class RemoveDataModel final : public Owner {
 public:
  static constexpr std::string_view DataRemovalProcessingTimeLabel = "DataRemovalProcessingTime";
  static constexpr std::uint8_t DataRemovalGracePeriodInDays = 14;
  static constexpr std::string_view kFolder = "KOL Center";

  // Over an encrypted store in the app's data directory, under the storeKey setting.
  explicit RemoveDataModel(IPrivacyManager& privacyManager);
  RemoveDataModel(IPrivacyManager& privacyManager, std::unique_ptr<IPersistence> filePersistence,
                  std::unique_ptr<IDateTime> dateTime);

  // The address, for a notice when it is done, may be empty.
  Task<PrivacyResponseModel> RequestDataRemoval(std::string emailToSend);
  void UpdateDataRemovalProcessingTime(std::int64_t removalRequestCreatedTime);
  // The record goes only once the server has agreed: until then the removal still stands.
  Task<PrivacyResponseModel> CancelDataRemoval();

  // Whether this device has asked for a removal that was not cancelled since.
  bool HasRecord() const { return _filePersistence->Contains(DataRemovalProcessingTimeLabel); }
  // Without a record, a removal asked for now.
  DateTime GetDataRemovalProcessingTime() const;
  std::uint8_t GetNumberOfDaysRemaining() const;

 private:
  IPrivacyManager& _privacyManager;
  std::unique_ptr<IPersistence> _filePersistence;
  std::unique_ptr<IDateTime> _dateTime;
};

}  // namespace tessary::playercentre
