// The parts of the data management screen: the copy of the player's data, its removal, and the
// question before a removal. Each reads the state of the player's requests from the server.
#pragma once

#include <memory>
#include "playercentre/data/remove_data_model.h"
#include "playercentre/elements/basic_elements.h"

namespace tessary::playercentre {

class AbstractDataManagementView : public Component {
 public:
  virtual void Open();
  virtual void Close() { Object().SetActive(false); }

 protected:
  static PrivacyManager& Privacy();
  // The answer goes to OnDataRequestStatusResponse, and the manager keeps it as the latest.
  void GetLatestDataRequestStatus();
  virtual void OnDataRequestStatusResponse(const PrivacyResponseModel& response) = 0;
  // Shows the latest answer, or the default state before there is one.
  virtual void ShowLatestStatus();
  virtual void DrawDefaultState() = 0;
  static void Paint(TextElement& element, std::string_view key);
};

class RequestDataView final : public AbstractDataManagementView {
 public:
  void Open() override;
  void Describe(Fields& f) override;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnInputFieldChanged(const std::string& text);
  void OnSendEmailButtonClick();
  void OnDataRequestStatusResponse(const PrivacyResponseModel& response) override;
  void DrawDefaultState() override;
  void DrawPendingState();
  void DrawReadyState(const std::string& password);
  void SetStatusText(std::string text) { _status->SetText(std::move(text)); }

  Handle<TitleElement> _title;
  Handle<TextElement> _description, _status;
  Handle<ButtonElement> _closeViewButton, _sendEmailButton;
  Handle<InputTextElement> _emailInput;
};

class RemoveDataConfirmationView final : public AbstractDataManagementView {
 public:
  using AbstractDataManagementView::Open;
  // `email` is the address for the notice, or empty.
  void Open(std::function<void()> confirmCallback, std::function<void()> cancelCallback,
            const std::string& email);
  void Describe(Fields& f) override;

 private:
  void Awake() override;
  void OnEnable() override;
  void Answer(std::string_view event, bool confirmed);
  void OnDataRequestStatusResponse(const PrivacyResponseModel&) override {}
  void DrawDefaultState() override {}

  Handle<TitleElement> _title;
  Handle<TextElement> _description;
  Handle<ButtonElement> _closeViewButton, _confirmButton, _cancelButton;
  std::function<void()> _confirmCallback, _cancelCallback;
};

class RemoveDataView final : public AbstractDataManagementView {
 public:
  void Open() override;
  void Describe(Fields& f) override;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnRemoveDataButtonClick();
  void OnCancelRemoveDataButtonClick();
  void OnEmailToggleChange(bool on);
  void OnInputFieldChanged(const std::string& text);
  void OnRemovalConfirmed();
  void OnRemovalCancelled() { DrawDefaultState(); }
  void OnDataRequestStatusResponse(const PrivacyResponseModel& response) override;
  void ShowLatestStatus() override;
  void DrawDefaultState() override;
  void DrawPendingState();

  Handle<TitleElement> _title;
  Handle<TextElement> _description, _status;
  Handle<ButtonElement> _closeViewButton, _removeDataButton, _cancelRemoveDataButton;
  Handle<ToggleElement> _emailToggle;
  Handle<InputTextElement> _emailInput;
  Handle<RemoveDataConfirmationView> _removeDataConfirmationView;
  std::string _emailToSend;
  std::unique_ptr<RemoveDataModel> _removeDataModel;
};

}  // namespace tessary::playercentre
