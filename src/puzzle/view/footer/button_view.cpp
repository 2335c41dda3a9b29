#include "puzzle/view/footer/button_view.h"

namespace tessary::puzzle {

void ButtonView::Setup(const ButtonModel& model) {
  _uiButton = RequireComponent<UIButton>();
  _model = model;
  // The action as it is now, for as long as this view lives and its model with it: a click that
  // comes after the model has gone reaches nobody.
  _uiButton->OnButtonClick.Subscribe(*this, [this, action = model.OnClick] {
    if (_model && action) action();
  });
  model.OnUpdated.Subscribe(*this, [this] {
    UpdateView();
    OnButtonModelUpdated.Raise(*this);
  });
  UpdateView();
}

void ButtonView::UpdateView() {
  _uiButton->SetInteractable(_model->Interactable());
  const std::string& text = _model->Text();
  if (!text.empty() && text != _uiButton->GetTextString()) _uiButton->SetText(text);
  if (const auto& look = _model->VisualOverrides()) {
    _uiButton->SetButtonBackground(look->BackgroundSprite);
    if (look->FontAsset) _uiButton->SetTextAsset(*look->FontAsset);
  }
}

}  // namespace tessary::puzzle
