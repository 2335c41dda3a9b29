// The older user-state module: one document per type, each read with a request of its own and
// merged with the device's copy by a rule that the game gives.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "backend/connector/records/user_state_records.h"
#include "backend/services/client/vantor_methods.h"
#include "backend/services/user_state/user_state_persisted_data.h"

namespace tessary::vantor {

class MergingUserStateMethods : public VantorMethods {
 public:
  enum class WriteDecision { Continue, Abort };

  using VantorMethods::VantorMethods;

  // `merge(localData, serverData)` takes two std::optional<T> and gives the T to keep.
  template <class T, class Merge>
  void Manage(UserStateType type, PersistedData<T>& record, Merge merge) {
    _documents[type] = {
        .MergeServerText =
            [&record, merge](std::string_view text) {
              record.Set(merge(record.Get(), orbell::ReadEmbeddedJson<std::optional<T>>(text)));
            },
        .Local = [&record] { return ToJson(record.GetOrCreateNew()); },
        .Clear = [&record] { record.ClearMemoryAndFile(); }};
  }

  Task<> RequestReadUserState(UserStateType type, bool writeBack);
  Task<> RequestWriteUserState(UserStateType type);

  void OnLogin(const LoginResult&) override;
  void OnLogout(bool clearPersistence) override;

  Event<UserStateType, orbell::UserStateResponse> UserStateResponseReceived;
  Event<UserStateType> HasWrittenData;

 protected:
  virtual WriteDecision BeforeRequestWriteUserState(UserStateType) {
    return WriteDecision::Continue;
  }

 private:
  struct Document {
    std::function<void(std::string_view)> MergeServerText;
    std::function<Json()> Local;
    std::function<void()> Clear;
  };

  std::map<UserStateType, Document> _documents;
};

}  // namespace tessary::vantor
