#include "platform/services/support/desktop_support_service.h"

#include "platform/core/async/waits.h"
#include "platform/core/text/format.h"
#include "platform/core/text/strings.h"
#include "platform/engine/assets/asset_catalog.h"
#include "platform/engine/text/text.h"
#include "platform/engine/ui/controls/button.h"
#include "platform/engine/ui/controls/text_input.h"

namespace tessary {

namespace {

// What goes with a message, as the player is shown it.
std::string AttachmentsOf(const JsonObject& config) {
  std::vector<std::string> lines;
  if (const Json* fields = config.if_contains("cifs")) {
    for (const auto& [name, field] : fields->as_object()) {
      const Json* value = field.is_object() ? field.get_object().if_contains("value") : &field;
      if (!value) continue;
      lines.push_back(std::string(name) + ": " +
                      (value->is_string() ? FromJson<std::string>(*value) : WriteJson(*value)));
    }
  }
  if (const Json* tags = config.if_contains("tags"))
    lines.push_back(Join(FromJson<std::vector<std::string>>(*tags), ", "));
  return Join(lines, "\n");
}

template <class T>
T& PartOf(const SceneObject& sheet, std::string_view name) {
  return sheet.FindDescendant(name)->RequireComponent<T>();
}

}  // namespace

void DesktopSupportService::Install(const std::string& appId, const std::string& domain,
                                    JsonObject /*config*/) {
  _account = appId + "@" + domain;
}

void DesktopSupportService::Login(JsonObject userData) {
  if (!RefusesLogins) {
    _user = std::move(userData);
    return;
  }
  RefuseLogin().Forget();
}

Task<> DesktopSupportService::RefuseLogin() {
  co_await NextFrame();
  OnAuthenticationFailed.Raise("InvalidAuthToken");
}

void DesktopSupportService::ShowFAQs(JsonObject config) {
  OnEvent.Raise("faqsOpened", config);
  OnOwnFAQsNeeded.Raise();
}

void DesktopSupportService::ShowConversation(JsonObject config) {
  SceneObject& sheet = AssetCatalog::Current().Instantiate("SupportSheet");
  sheet.KeepAcrossScenes();
  PartOf<Text>(sheet, "Attachments").SetText(AttachmentsOf(config));
  PartOf<Button>(sheet, "CloseButton").Clicked.Subscribe(sheet, [&sheet] { sheet.Destroy(); });

  auto& message = PartOf<TextInput>(sheet, "Message");
  auto& send = PartOf<Button>(sheet, "Send");
  message.TextChanged.Subscribe(
      sheet, [&send](const std::string& text) { send.SetInteractable(!IsBlank(text)); });
  send.Clicked.Subscribe(*this, [this, config, &sheet, &message] {
    Send(message.GetText(), config);
    message.SetText("");
    PartOf<Text>(sheet, "Note").SetTerm("support_sheet_saved");
  });
  OnEvent.Raise("conversationOpened", config);
}

void DesktopSupportService::Send(const std::string& message, const JsonObject& config) {
  _journal.Append({{"account", _account},
                   {"user", _user},
                   {"language", _language},
                   {"config", config},
                   {"message", message}});
  OnEvent.Raise("messageAdded", {});
}

}  // namespace tessary
