#include "puzzle/view/footer/button_view.h"

#include "platform/engine/ui/controls/button.h"

namespace tessary::puzzle {

void ButtonView::Setup(const ButtonModel& model) {
  _model = model;
  RequireComponent<Button>().Clicked.Subscribe(*this, [this] {
    if (_model) _model->OnClick();
  });
  model.OnUpdated.Subscribe(*this, [this] {
    UpdateView();
    OnButtonModelUpdated.Raise();
  });
  UpdateView();
}

void ButtonView::UpdateView() {
  RequireComponent<Button>().SetInteractable(_model->Interactable());
  if (_label && !_model->Text().empty()) _label->SetText(_model->Text());
  if (const auto& look = _model->VisualOverrides()) {
    RequireComponent<Graphic>().SetColor(look->Background);
    if (_label) _label->SetColor(look->Ink);
  }
}

}  // namespace tessary::puzzle
