// The invite link: a template with the places of the player's share reference and user id.
#pragma once

#include <string>

#include "framework/quenby/services/service_base.h"

namespace tessary::vantor {
class IUserMethods;
}  // namespace tessary::vantor

namespace tessary::social {

class ShareTheGameLinkBuilder final : public quenby::ServiceBase {
 public:
  // Empty, after a report, when the reference is blank or the template lacks a place.
  std::string GetShareLink(const std::string& reference) const;
  void Inject(Container& container) override { container.Fill(_userMethods); }

  void Describe(Fields& f) override { f("BaseUrl", _baseUrl); }

 private:
  std::string _baseUrl;
  vantor::IUserMethods* _userMethods = nullptr;
};

}  // namespace tessary::social
