/*
 * Reads, merges and writes documents one type at a time. A read raises its event with the server's
 * answer, hands the text to the merge function registered for that type, and can end with a write
 * of the merged result. Login starts such a read for each registered type, and logout clears the
 * records if asked to.
 */
#include "backend/services/user_state/merging_user_state_methods.h"

#include "foundation/logging/core_logger.h"

namespace tessary::vantor {

Task<> MergingUserStateMethods::RequestReadUserState(UserStateType type, bool writeBack) {
  const auto response =
      co_await Send(orbell::RequestReadUserState2(ToStringValue(type), std::nullopt));
  UserStateResponseReceived.Raise(type, response);
  _documents.at(type).MergeServerText(response.UserStateData);
  if (writeBack && type != UserStateType::PublicClientRead) co_await RequestWriteUserState(type);
}

Task<> MergingUserStateMethods::RequestWriteUserState(UserStateType type) {
  if (BeforeRequestWriteUserState(type) == WriteDecision::Abort)
    throw std::runtime_error("Operation aborted.");
  // Checked before at() so that an unregistered type fails with this message and nothing is sent.
  if (type == UserStateType::PublicClientRead || !_documents.contains(type)) {
    throw std::invalid_argument("UserStateType not supported for writing!");
  }
  co_await Send(orbell::RequestWriteUserState2(ToStringValue(type), _documents.at(type).Local()));
  HasWrittenData.Raise(type);
}

void MergingUserStateMethods::OnLogin(const LoginResult&) {
  for (const auto& [type, document] : _documents) {
    // Each read has its own handler, so one type's failure does not stop the others.
    RequestReadUserState(type, true).Catch(*this, [](std::exception_ptr failure) {
      CoreLogger::LogException(failure, "UserStateMethods");
    });
  }
}

void MergingUserStateMethods::OnLogout(bool clearPersistence) {
  if (!clearPersistence) return;
  for (const auto& [type, document] : _documents) document.Clear();
}

}  // namespace tessary::vantor
