// The desktop's support service. A message goes into the journal "support" and no further.
#pragma once

#include "platform/core/async/task.h"
#include "platform/services/reporting/journal.h"
#include "platform/services/support/support_service.h"

namespace tessary {

class DesktopSupportService final : public ISupportService, public Owner {
 public:
  void Install(const std::string& appId, const std::string& domain, JsonObject config) override;
  void Login(JsonObject userData) override;
  void Logout() override { _user.clear(); }
  void SetLanguage(std::string code) override { _language = std::move(code); }
  void ShowFAQs(JsonObject config) override;
  void ShowConversation(JsonObject config) override;

  bool RefusesLogins = false;

 private:
  Task<> RefuseLogin();
  void Send(const std::string& message, const JsonObject& config);

  Journal _journal{"support"};
  std::string _account;
  std::string _language = "en";
  JsonObject _user;
};

}  // namespace tessary
