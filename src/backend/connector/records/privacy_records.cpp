#include "backend/connector/records/privacy_records.h"

#include <fmt/format.h>
#include "backend/connector/records/wire.h"

namespace tessary::orbell {

void DataDumpRequestStatus::Describe(Fields& f) {
  Response::Describe(f);
  Wire{f}("userId", UserId)("email", Email)("state", State)("password", Password);
}

void DataRemovalRequestStatus::Describe(Fields& f) {
  Response::Describe(f);
  Wire{f}("userId", UserId)("state", State)("email", Email)("timeCreated", TimeCreated);
}

void PrivacyResponse::Describe(Fields& f) {
  Response::Describe(f);
  Wire{f}("dataRequestStatus", DataRequestStatus)("dataRemovalStatus", DataRemovalStatus);
}

void RequestDataDumpRequest::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("email", Email);
}

void RequestDataRemovalRequest::Describe(Fields& f) {
  Request::Describe(f);
  Wire{f}("email", Email);
}

namespace {

DataRequestState OpenStateOf(std::string_view text) {
  if (text == "PENDING") return DataRequestState::Pending;
  if (text == "READY") return DataRequestState::Ready;
  return text == "EXPIRED" ? DataRequestState::Expired : DataRequestState::None;
}

}  // namespace

DataRequestState DataDumpRequestStatus::GetState() const {
  return State == "PROCESSED" ? DataRequestState::Processed : OpenStateOf(State);
}

DataRequestState DataRemovalRequestStatus::GetState() const { return OpenStateOf(State); }

std::string DataDumpRequestStatus::ToString() const {
  return fmt::format("[DataDumpRequestStatus] userId:{} email:{} state:{}", UserId, Email, State);
}

std::string DataRemovalRequestStatus::ToString() const {
  return fmt::format("[DataRemovalRequestStatus] userId:{} email:{} state:{}", UserId, Email,
                     State);
}

}  // namespace tessary::orbell
