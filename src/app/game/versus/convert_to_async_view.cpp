#include "app/game/versus/convert_to_async_view.h"

#include "app/ui/common/report_failure.h"

namespace tessary {

void ConvertToAsyncView::Describe(Fields& f) {
  f("ContinueButton", _continueButton)("GemText", _gemText)("CurrencyAnim", _currencyAnim);
  f("ForceShow", _forceShow);
}

void ConvertToAsyncView::OnEnable() {
  _continueButton->OnButtonClick.Subscribe(*this, [this] {
    _continueButton->OnButtonClick.Unsubscribe(*this);
    GiveCurrencyAndInvokeOnDone().Forget();
  });
}

// So that a view shown again listens once, not once for every time it was shown.
void ConvertToAsyncView::OnDisable() {
  if (_continueButton) _continueButton->OnButtonClick.Unsubscribe(*this);
}

Task<> ConvertToAsyncView::GiveCurrencyAndInvokeOnDone() {
  try {
    co_await _currencyAnim->Play();
  } catch (...) {
    ReportFailure(std::current_exception(), this);
  }
  OnDone.Raise();
}

}  // namespace tessary
