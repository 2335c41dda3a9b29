// The five privacy requests. None fails as a task: a refusal is in its answer.
#pragma once

#include "backend/connector/queue/i_queue_executor.h"
#include "backend/connector/records/privacy_records.h"

namespace tessary::playercentre {

struct PrivacyResponseModel {
  bool Success = false;
  std::string ErrorMessage;
  std::optional<orbell::DataDumpRequestStatus> DataDumpStatus;
  std::optional<orbell::DataRemovalRequestStatus> DataRemovalStatus;
};

class PrivacyMethods final : public Owner {
 public:
  using Answer = Task<PrivacyResponseModel>;

  explicit PrivacyMethods(orbell::IQueueExecutor& executor) : _queueExecutor(executor) {}

  Answer RequestDataDump(std::string email);
  // The address, for a notice when it is done, may be empty.
  Answer RequestDataRemoval(std::string email);
  Answer CancelDataRemoval();
  Answer GetPrivacyRequestStatus();
  Answer AcceptTermsOfService();

 private:
  template <class Request>
  Answer Send(Request request);

  orbell::IQueueExecutor& _queueExecutor;
};

}  // namespace tessary::playercentre
