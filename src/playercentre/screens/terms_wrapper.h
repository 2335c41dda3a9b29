// The terms of service, which have no way out but to accept them.
#pragma once

#include "playercentre/elements/basic_elements.h"
#include "playercentre/screens/abstract_view_wrapper.h"

namespace tessary::playercentre {

class TermsWrapper final : public AbstractViewWrapper, public ITerms {
 public:
  using AbstractViewWrapper::Open;
  void Open(Language language, std::function<void(bool)> termsAcceptanceCallback) override;
  bool HasBeenAccepted() const override;
  const Event<>& OnNeedsAccepting() const override;

  void Describe(Fields& f) override;

 private:
  void Awake() override;
  void Accept();

  Handle<ButtonElement> _openTermsButton, _acceptTermsButton;
  std::function<void(bool)> _acceptCallback;
};

}  // namespace tessary::playercentre
