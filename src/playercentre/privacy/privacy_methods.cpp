/*
 * Turns privacy requests into entries in the backend's queue and their replies into one plain
 * answer type. The public methods differ just in the record they build; Send queues it and settles
 * the promise whose task the caller gets back.
 */
#include "playercentre/privacy/privacy_methods.h"
#include "platform/core/log/log.h"

namespace tessary::playercentre {

template <class Request>
PrivacyMethods::Answer PrivacyMethods::Send(Request request) {
  // The promise and the queued request both take this object as their owner. The callback holds
  // its own copy of the promise, as Send may have returned before the reply comes.
  const Promise<PrivacyResponseModel> answer(*this);
  _queueExecutor.QueueRequest(
      std::move(request), *this,
      [answer](std::optional<orbell::PrivacyResponse> response, const orbell::ErrorPtr& error) {
        // The error decides: with one, response is not read and both statuses stay unset. Without
        // one, response must hold a value.
        answer.Resolve(
            error ? PrivacyResponseModel{.ErrorMessage = MessageOf(error->ToException())}
                  : PrivacyResponseModel{.Success = true,
                                         .DataDumpStatus = response->DataRequestStatus,
                                         .DataRemovalStatus = response->DataRemovalStatus});
      });
  return answer;
}

PrivacyMethods::Answer PrivacyMethods::RequestDataDump(std::string email) {
  return Send(orbell::RequestDataDumpRequest{.Email = std::move(email)});
}

PrivacyMethods::Answer PrivacyMethods::RequestDataRemoval(std::string email) {
  return Send(orbell::RequestDataRemovalRequest{.Email = std::move(email)});
}

PrivacyMethods::Answer PrivacyMethods::CancelDataRemoval() {
  return Send(orbell::CancelDataRemovalRequest{});
}

PrivacyMethods::Answer PrivacyMethods::GetPrivacyRequestStatus() {
  return Send(orbell::GetPrivacyRequestStatusRequest{});
}

PrivacyMethods::Answer PrivacyMethods::AcceptTermsOfService() {
  return Send(orbell::AcceptTermsRequest{});
}

}  // namespace tessary::playercentre
