// Invite links, and the installs that are attributed to them.
#pragma once

#include <cstdint>
#include <string>

#include "backend/connector/records/request.h"

namespace tessary::orbell {

struct ShareTheLoveResponse : Response {
  std::string Link;
  void Describe(Fields& f);
};

struct ShareTheLoveLinkReferenceResponse : Response {
  std::string LinkReference;
  void Describe(Fields& f);
};

struct InstallCountResponse : Response {
  std::int64_t InstallCount = 0;
  void Describe(Fields& f);
};

struct CreateShareLinkRequest : Request<ShareTheLoveResponse> {
  static constexpr APIAttribute kApi{.Uri = "sharethelove/createLink"};
};

struct CreateShareLinkReferenceRequest : Request<ShareTheLoveLinkReferenceResponse> {
  static constexpr APIAttribute kApi{.Uri = "sharethelove/createLinkReference"};
};

struct CreateInstallationAttributionRequest : Request<Response> {
  static constexpr APIAttribute kApi{.Uri = "sharethelove/attributeInstallation"};
  std::string LinkReference;
  bool BeFriends = false;
  void Describe(Fields& f);
};

struct InstallCountRequest : Request<InstallCountResponse> {
  static constexpr APIAttribute kApi{.Uri = "sharethelove/installCount"};
};

}  // namespace tessary::orbell
