/*
 * Fills the box and turns button clicks into the view's events. Awake wires all three buttons
 * whatever the layout; Show picks the group of buttons to display and sets the texts.
 */
#include "foundation/screens/message_box_view.h"

#include <stdexcept>

namespace tessary {

// Awake and Show use these handles without checking them, so the template has to set every one.
void MessageBoxView::Describe(Fields& f) {
  f("Title", _title)("Description", _description);
  f("AcceptCancelLayoutRoot", _acceptCancelLayoutRoot)("OkLayoutRoot", _okLayoutRoot);
  f("AcceptButton", _acceptButton)("CancelButton", _cancelButton)("OkButton", _okButton);
  f("AcceptText", _acceptText)("CancelText", _cancelText)("OkText", _okText);
}

void MessageBoxView::Awake() {
  _acceptButton->Clicked.Subscribe(*this, [this] { Accepted.Raise(); });
  _cancelButton->Clicked.Subscribe(*this, [this] { Cancelled.Raise(); });
  _okButton->Clicked.Subscribe(*this, [this] { Oked.Raise(); });
}

void MessageBoxView::Show(const std::string& title, const std::string& description,
                          const std::string& okOrAcceptText, Layout layout,
                          const std::string& cancelText) {
  // Checked before anything is touched, so a bad value leaves the box as it was.
  if (layout != Layout::Ok && layout != Layout::AcceptCancel) throw std::out_of_range("layout");
  _title->SetText(title);
  _description->SetText(description);
  // Both roots are set each time, so showing the box again in the other layout hides the former
  // buttons.
  _okLayoutRoot->SetActive(layout == Layout::Ok);
  _acceptCancelLayoutRoot->SetActive(layout == Layout::AcceptCancel);
  (layout == Layout::Ok ? _okText : _acceptText)->SetText(okOrAcceptText);
  _cancelText->SetText(cancelText);
}

}  // namespace tessary
