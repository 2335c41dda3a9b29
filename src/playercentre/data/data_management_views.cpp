#include "playercentre/data/data_management_views.h"

#include "platform/core/log/log.h"
#include "platform/core/text/format.h"
#include "platform/engine/assets/engine_fields.h"
#include "playercentre/kol_center.h"
#include "playercentre/text/localisation.h"
#include "playercentre/text/string_extension.h"

namespace tessary::playercentre {

namespace {

using orbell::DataRequestState;

std::string InRed(std::string_view text) { return Format("<color=#FF0000>{0}</color>", text); }

}  // namespace

// --- the base ---

void AbstractDataManagementView::Open() {
  Object().SetActive(true);
  Object().SetAsLastSibling();
}

PrivacyManager& AbstractDataManagementView::Privacy() { return KolCenter::Instance().Privacy(); }

void AbstractDataManagementView::GetLatestDataRequestStatus() {
  Privacy()
      .GetPrivacyRequestStatus()
      .Then(*this,
            [this](const PrivacyResponseModel& response) { OnDataRequestStatusResponse(response); })
      .Forget();
}

void AbstractDataManagementView::ShowLatestStatus() {
  DrawDefaultState();
  if (const auto& latest = Privacy().LatestDataRequestStatus())
    OnDataRequestStatusResponse(*latest);
}

void AbstractDataManagementView::Paint(TextElement& element, std::string_view key) {
  element.SetText(Localised(key));
}

// --- the copy ---

void RequestDataView::Describe(Fields& f) {
  f("Title", _title)("Description", _description)("Status", _status);
  f("CloseViewButton", _closeViewButton)("EmailInput", _emailInput);
  f("SendEmailButton", _sendEmailButton);
}

void RequestDataView::Awake() {
  _closeViewButton->OnClick().Subscribe(*this, [this] { Close(); });
  _sendEmailButton->OnClick().Subscribe(*this, &RequestDataView::OnSendEmailButtonClick);
  _emailInput->InputField().TextChanged.Subscribe(*this, &RequestDataView::OnInputFieldChanged);
}

void RequestDataView::OnEnable() {
  Paint(*_title, "request_data_title");
  ShowLatestStatus();
  GetLatestDataRequestStatus();
}

void RequestDataView::Open() {
  AbstractDataManagementView::Open();
  KolCenter::TriggerEvent("request_data_view");
}

void RequestDataView::OnInputFieldChanged(const std::string& text) {
  Paint(*_status, StringExtension::IsValidEmail(text) ? "press_ok" : "enter_your_email");
}

void RequestDataView::OnSendEmailButtonClick() {
  const std::string email = _emailInput->GetText();
  if (!StringExtension::IsValidEmail(email)) {
    KolCenter::TriggerEvent("request_data_invalid_ok_button");
    return SetStatusText(InRed(Localised("invalid_email")));
  }
  KolCenter::TriggerEvent("request_data_ok_button");
  Privacy()
      .RequestDataDump(email)
      .Then(*this,
            [this](const PrivacyResponseModel& response) {
              // A refused request is not pending: the player may ask again.
              if (!response.Success) {
                Log::Warning("The request for a copy was refused: " + response.ErrorMessage);
                return DrawDefaultState();
              }
              OnDataRequestStatusResponse(response);
            })
      .Forget();
  DrawPendingState();
}

void RequestDataView::OnDataRequestStatusResponse(const PrivacyResponseModel& response) {
  if (!response.Success || !response.DataDumpStatus) return;
  const orbell::DataDumpRequestStatus& status = *response.DataDumpStatus;
  _emailInput->SetText(status.Email);
  switch (status.GetState()) {
    case DataRequestState::None:
    case DataRequestState::Expired:
      return DrawDefaultState();
    case DataRequestState::Pending:
      return DrawPendingState();
    case DataRequestState::Ready:
      return DrawReadyState(status.Password);
    case DataRequestState::Processed:
      return;
  }
}

void RequestDataView::DrawDefaultState() {
  Paint(*_description, "request_data_description");
  Paint(*_status, "enter_your_email");
  Paint(*_sendEmailButton, "ok");
  _sendEmailButton->Show();
}

void RequestDataView::DrawPendingState() {
  Paint(*_description, "request_data_pending_description");
  Paint(*_status, "your_request_is_pending_status");
  _sendEmailButton->Hide();
}

void RequestDataView::DrawReadyState(const std::string& password) {
  Paint(*_description, "request_data_ready_description");
  SetStatusText(Format(Localised("data_ready_description_status"), password));
  _sendEmailButton->Hide();
}

// --- the question before a removal ---

void RemoveDataConfirmationView::Describe(Fields& f) {
  f("Title", _title)("Description", _description)("CloseViewButton", _closeViewButton);
  f("ConfirmButton", _confirmButton)("CancelButton", _cancelButton);
}

void RemoveDataConfirmationView::Awake() {
  _confirmButton->OnClick().Subscribe(*this,
                                      [this] { Answer("remove_data_confirmation_button", true); });
  _cancelButton->OnClick().Subscribe(*this, [this] { Answer("remove_data_cancel_button", false); });
  _closeViewButton->OnClick().Subscribe(*this,
                                        [this] { Answer("remove_data_close_button", false); });
}

void RemoveDataConfirmationView::OnEnable() {
  Paint(*_title, "remove_data_confirmation_title");
  Paint(*_confirmButton, "confirm");
  Paint(*_cancelButton, "cancel");
}

void RemoveDataConfirmationView::Open(std::function<void()> confirmCallback,
                                      std::function<void()> cancelCallback,
                                      const std::string& email) {
  AbstractDataManagementView::Open();
  std::string description = Localised("remove_data_confirmation_description");
  if (!email.empty())
    description += "\n\n" + Localised("notify_me_via_email_when_done") + ": " + email;
  _description->SetText(std::move(description));
  KolCenter::TriggerEvent("remove_data_confirmation_view");
  _confirmCallback = std::move(confirmCallback);
  _cancelCallback = std::move(cancelCallback);
}

void RemoveDataConfirmationView::Answer(std::string_view event, bool confirmed) {
  KolCenter::TriggerEvent(event);
  const auto callback = std::exchange(confirmed ? _confirmCallback : _cancelCallback, nullptr);
  _confirmCallback = _cancelCallback = nullptr;
  if (callback) callback();
  Close();
}

// --- the removal ---

void RemoveDataView::Describe(Fields& f) {
  f("Title", _title)("Description", _description)("Status", _status);
  f("CloseViewButton", _closeViewButton)("RemoveDataButton", _removeDataButton);
  f("CancelRemoveDataButton", _cancelRemoveDataButton)("EmailToggle", _emailToggle);
  f("EmailInput", _emailInput)("RemoveDataConfirmationView", _removeDataConfirmationView);
}

void RemoveDataView::Awake() {
  _closeViewButton->OnClick().Subscribe(*this, [this] { Close(); });
  _removeDataButton->OnClick().Subscribe(*this, &RemoveDataView::OnRemoveDataButtonClick);
  _cancelRemoveDataButton->OnClick().Subscribe(*this,
                                               &RemoveDataView::OnCancelRemoveDataButtonClick);
  _emailToggle->OnToggleValueChanged().Subscribe(*this, &RemoveDataView::OnEmailToggleChange);
  _emailInput->InputField().TextChanged.Subscribe(*this, &RemoveDataView::OnInputFieldChanged);
  _removeDataModel = std::make_unique<RemoveDataModel>(Privacy());
}

void RemoveDataView::OnEnable() {
  Paint(*_title, "remove_data_title");
  Paint(*_description, "remove_data_description");
  Paint(*_removeDataButton, "remove_data_title");
  Paint(*_cancelRemoveDataButton, "cancel_data_removal");
  Paint(*_emailToggle, "notify_me_via_email_when_done");
  ShowLatestStatus();
  GetLatestDataRequestStatus();
}

void RemoveDataView::Open() {
  Log::Info("REMOVE DATA VIEW");
  AbstractDataManagementView::Open();
  KolCenter::TriggerEvent("remove_data_view");
}

void RemoveDataView::DrawDefaultState() {
  Paint(*_removeDataButton, "remove_data_title");
  _removeDataButton->Show();
  Paint(*_status, "remove_data_cannot_be_undone_status");
  _cancelRemoveDataButton->Hide();
  _emailToggle->SetOn(false);
  _emailToggle->Show();
  _emailInput->SetText("");
  _emailInput->Hide();
  _emailToSend.clear();
}

void RemoveDataView::DrawPendingState() {
  const std::uint8_t days = _removeDataModel->GetNumberOfDaysRemaining();
  _status->SetText(Format(Localised(days <= 1 ? "day_remaining" : "days_remaining"), days) + ". " +
                   Localised("data_removal_pending_status"));
  _removeDataButton->Hide();
  _emailToggle->Hide();
  _emailInput->Hide();
  _cancelRemoveDataButton->Show();
}

void RemoveDataView::OnEmailToggleChange(bool on) {
  _emailInput->SetText("");
  _emailInput->SetShown(on);
  Paint(*_status, on ? "enter_your_email" : "remove_data_cannot_be_undone_status");
}

void RemoveDataView::OnInputFieldChanged(const std::string& text) {
  Paint(*_status, text.empty()                          ? "enter_your_email"
                  : StringExtension::IsValidEmail(text) ? "remove_data_cannot_be_undone_status"
                                                        : "invalid_email");
}

void RemoveDataView::OnRemoveDataButtonClick() {
  if (_emailToggle->IsOn()) {
    const std::string email = _emailInput->GetText();
    if (!StringExtension::IsValidEmail(email)) return;
    _emailToSend = email;
  }
  _removeDataConfirmationView->Open([this] { OnRemovalConfirmed(); },
                                    [this] { OnRemovalCancelled(); }, _emailToSend);
}

void RemoveDataView::OnRemovalConfirmed() {
  _removeDataModel->RequestDataRemoval(std::exchange(_emailToSend, {})).Forget();
  DrawPendingState();
  GetLatestDataRequestStatus();
}

void RemoveDataView::OnCancelRemoveDataButtonClick() {
  _cancelRemoveDataButton->Hide();
  _removeDataModel->CancelDataRemoval()
      .Then(*this,
            [this](const PrivacyResponseModel& response) {
              // Until the server has agreed, the removal stands and is shown so.
              if (!response.Success) {
                Log::Warning("The removal could not be cancelled: " + response.ErrorMessage);
                return DrawPendingState();
              }
              DrawDefaultState();
              GetLatestDataRequestStatus();
            })
      .Forget();
}

void RemoveDataView::ShowLatestStatus() {
  const auto& latest = Privacy().LatestDataRequestStatus();
  if (latest && latest->Success) return AbstractDataManagementView::ShowLatestStatus();
  // Without a word from the server, a removal that this device asked for still stands.
  _removeDataModel->HasRecord() ? DrawPendingState() : DrawDefaultState();
}

void RemoveDataView::OnDataRequestStatusResponse(const PrivacyResponseModel& response) {
  // A status that could not be read says nothing about the removal: what is shown stays.
  if (!response.Success) return;
  if (!response.DataRemovalStatus) return DrawDefaultState();
  _removeDataModel->UpdateDataRemovalProcessingTime(response.DataRemovalStatus->TimeCreated);
  if (response.DataRemovalStatus->GetState() == DataRequestState::Pending) DrawPendingState();
}

}  // namespace tessary::playercentre
