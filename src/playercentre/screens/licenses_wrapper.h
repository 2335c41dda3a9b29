// The licences of what the game is built on.
#pragma once

#include "playercentre/elements/basic_elements.h"
#include "playercentre/screens/abstract_view_wrapper.h"

namespace tessary::playercentre {

class LicensesWrapper final : public AbstractViewWrapper, public ILicensesWrapper {
 public:
  void Describe(Fields& f) override;

 private:
  void Awake() override;

  Handle<TextElement> _licensesBody;
  Handle<ButtonElement> _closeButton;
};

}  // namespace tessary::playercentre
