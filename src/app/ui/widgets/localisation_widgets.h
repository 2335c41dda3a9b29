// Widgets that show a term and follow the language. Each placeholder of the authored term, such as
// {Count}, is an input; another term may arrive on "Key".
#pragma once

#include <string>
#include <vector>

#include "app/ui/widgets/widget.h"
#include "framework/quenby/localisation/localisation_key.h"
#include "framework/quenby/utilities/authored_values.h"
#include "platform/engine/text/text.h"

namespace tessary::widgets {

class LocalisationBase : public Widget {
 public:
  void Describe(Fields& f) override;

 protected:
  void SetupPorts(PortBuilder& ports) override;
  virtual void UpdateText(std::string newText) = 0;

 private:
  void OnInputsChanged(bool /*isInitialChange*/) final { UpdateText(Translation()); }
  void DidAwake() final;
  std::string Translation() const;

  quenby::LocalisationKey _key;
  quenby::DynamicProperties<std::string> _defaultParameterValues;

  Input<quenby::LocalisationKey> _keyInput;
  std::vector<Input<>> _parameterInputs;
};

class Localisation final : public LocalisationBase {
 public:
  void Describe(Fields& f) override;

 private:
  void UpdateText(std::string newText) override;

  Handle<tessary::Text> _text;  // The one on this object, unless given.
};

// Sends the text instead of showing it.
class LocalisationPresenter final : public LocalisationBase {
  void SetupPorts(PortBuilder& ports) override;
  void UpdateText(std::string newText) override { _output.Send(std::move(newText)); }

  Output<std::string> _output;
};

}  // namespace tessary::widgets
