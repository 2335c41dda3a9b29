// The customer-support service: answers to common questions, and a way to write to the team.
#pragma once

#include <string>
#include "platform/core/data/json.h"
#include "platform/core/events/event.h"

namespace tessary {

class ISupportService {
 public:
  virtual ~ISupportService() = default;

  virtual void Install(const std::string& appId, const std::string& domain, JsonObject config) = 0;
  // With "userId", "userName" and "userEmail".
  virtual void Login(JsonObject userData) = 0;
  virtual void Logout() = 0;
  virtual void SetLanguage(std::string code) = 0;

  // `config` holds "tags" and the custom issue fields "cifs", which the team sees with a message.
  virtual void ShowFAQs(JsonObject config) = 0;
  virtual void ShowConversation(JsonObject config) = 0;

  Event<std::string, JsonObject> OnEvent;
  Event<std::string> OnAuthenticationFailed;
  // From ShowFAQs of a service without such a screen: the game is to show its own.
  Event<> OnOwnFAQsNeeded;
};

}  // namespace tessary
