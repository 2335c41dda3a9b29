// Binds the button on its object to a model.
#pragma once

#include "app/ui/common/ui_button.h"
#include "puzzle/view/footer/button_model.h"

namespace tessary::puzzle {

class ButtonView : public Component {
 public:
  // Once for each view.
  void Setup(const ButtonModel& model);
  // Empty before Setup, and once the model has gone.
  Handle<const ButtonModel> Model() const { return _model; }

  Event<ButtonView&> OnButtonModelUpdated;

 protected:
  virtual void UpdateView();

 private:
  Handle<UIButton> _uiButton;
  Handle<const ButtonModel> _model;
};

}  // namespace tessary::puzzle
