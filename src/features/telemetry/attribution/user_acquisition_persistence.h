// How often each attribution trigger has been reported, over all runs of the app.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/storage/file_persistence.h"
#include "platform/core/data/fields.h"

namespace tessary::telemetry {

struct UserAcquisitionTrackedValues {
  struct TrackedValuePair {
    std::string Key;
    int Value = 0;
    void Describe(Fields& f) { f("Key", Key)("Value", Value); }
  };

  std::vector<TrackedValuePair> TrackedValuePairs;

  // 0 for a key that was never set.
  int GetValue(std::string_view key) const;
  void SetValue(const std::string& key, int value);
  void Describe(Fields& f) { f("TrackedValuePairs", TrackedValuePairs); }
};

class UserAcquisitionPersistenceController {
 public:
  UserAcquisitionTrackedValues Get() {
    return _filePersistence.Get<UserAcquisitionTrackedValues>(kKey);
  }
  void Put(UserAcquisitionTrackedValues values) { _filePersistence.Put(kKey, std::move(values)); }

 private:
  static constexpr std::string_view kKey = "UserAcquisition";

  FilePersistence _filePersistence{GameRecordsDirectory()};
};

}  // namespace tessary::telemetry
