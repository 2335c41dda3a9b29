/*
 * Turns a key and its parameters into translated text, and hands that to UpdateText, where one
 * subclass shows it and the other sends it on. The text is built anew whenever an input or the
 * language changes. The parameter inputs are made once, from the authored key.
 */
#include "app/ui/widgets/localisation_widgets.h"

#include <algorithm>

#include "framework/quenby/localisation/localisation_system.h"

namespace tessary::widgets {

void LocalisationBase::Describe(Fields& f) {
  Widget::Describe(f);
  f("Key", _key)("Defaults", _defaultParameterValues);
}

// Files are checked before any service is up, so this asks the term tables directly.
void LocalisationBase::SetupPorts(PortBuilder& ports) {
  _keyInput = ports.CreateInput("Key", _key);
  // Without an authored key there are no placeholder names to ask for, so only the "Key" input
  // exists.
  if (!_key.HasValue()) return;
  for (const std::string& name : quenby::LocalisationSystem().GetParameterNames(_key)) {
    const auto given =
        std::ranges::find(_defaultParameterValues, name, &quenby::Property<std::string>::Name);
    const std::string value = given == _defaultParameterValues.end() ? "" : given->Value;
    _parameterInputs.push_back(ports.CreateInput(name, DynamicValue(value)));
  }
}

void LocalisationBase::DidAwake() {
  // A new language changes no input, so the text has to be refreshed from here.
  Terms::Current().LanguageChanged.Subscribe(*this, [this] { UpdateText(Translation()); });
}

std::string LocalisationBase::Translation() const {
  const quenby::LocalisationKey key = _keyInput.Value();
  if (!key.HasValue()) return {};
  quenby::LocalisationParameters parameters;
  // The port's name serves as the parameter's name, so it must match the placeholder.
  for (const auto& input : _parameterInputs)
    parameters.emplace_back(input.Port().Name(), input.Value());
  return quenby::LocalisationSystem()
      .GetTranslation(key, parameters)
      .value_or("MISSING KEY '" + key.Value() + "'");
}

void Localisation::Describe(Fields& f) {
  LocalisationBase::Describe(f);
  f("Target", _text);
}

void Localisation::UpdateText(std::string newText) {
  (_text ? *_text : RequireComponent<tessary::Text>()).SetText(std::move(newText));
}

void LocalisationPresenter::SetupPorts(PortBuilder& ports) {
  // The base makes the inputs that Translation reads, so it must be called here.
  LocalisationBase::SetupPorts(ports);
  _output = ports.CreateOutput<std::string>("Translated Text");
}

}  // namespace tessary::widgets
