// Asking for a copy or the removal of the player's data, and accepting terms.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "backend/connector/records/request.h"

namespace tessary::orbell {

enum class DataRequestState { None, Pending, Ready, Expired, Processed };
TESSARY_ENUM(DataRequestState, None, Pending, Ready, Expired, Processed)

struct DataDumpRequestStatus : Response {
  std::int64_t UserId = 0;
  std::string Email;
  std::string State;
  std::string Password;  // of the prepared copy

  bool HasPassword() const { return !Password.empty(); }
  DataRequestState GetState() const;
  std::string ToString() const;
  void Describe(Fields& f);
};

struct DataRemovalRequestStatus : Response {
  std::int64_t UserId = 0;
  std::string State;
  std::string Email;
  std::int64_t TimeCreated = 0;

  // Never Processed.
  DataRequestState GetState() const;
  std::string ToString() const;
  void Describe(Fields& f);
};

struct PrivacyResponse : Response {
  std::optional<DataDumpRequestStatus> DataRequestStatus;
  std::optional<DataRemovalRequestStatus> DataRemovalStatus;

  bool HasDataDumpStatus() const { return DataRequestStatus.has_value(); }
  bool HasDataRemovalStatus() const { return DataRemovalStatus.has_value(); }
  void Describe(Fields& f);
};

struct RequestDataDumpRequest : Request<PrivacyResponse> {
  static constexpr APIAttribute kApi{.Uri = "privacy/requestDataDump"};
  std::string Email;
  void Describe(Fields& f);
};

struct RequestDataRemovalRequest : Request<PrivacyResponse> {
  static constexpr APIAttribute kApi{.Uri = "privacy/requestDataRemoval"};
  std::string Email;
  void Describe(Fields& f);
};

struct CancelDataRemovalRequest : Request<PrivacyResponse> {
  static constexpr APIAttribute kApi{.Uri = "privacy/cancelDataRemoval"};
};

struct GetPrivacyRequestStatusRequest : Request<PrivacyResponse> {
  static constexpr APIAttribute kApi{.Uri = "privacy/getPrivacyRequestStatus"};
};

struct AcceptTermsRequest : Request<PrivacyResponse> {
  static constexpr APIAttribute kApi{.Uri = "privacy/acceptTermsOfService"};
};

}  // namespace tessary::orbell
