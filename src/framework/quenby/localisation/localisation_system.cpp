/*
 * Looks up texts by key, fills their {name} placeholders and lists the placeholders that a text
 * has. The listing works on the translation fetched without parameters, so the placeholders are
 * still in it. The debug page exists only if a debug system was given.
 */
#include "framework/quenby/localisation/localisation_system.h"

#include <algorithm>

#include "framework/quenby/localisation/localisation_debug_options.h"
#include "platform/core/text/strings.h"

namespace tessary::quenby {

LocalisationSystem::LocalisationSystem(IDebugSystem* debugSystem) : _debugSystem(debugSystem) {
  if (!_debugSystem) return;
  _debugOptions = std::make_unique<LocalisationDebugOptions>(*this);
  _debugSystem->Register(*_debugOptions);
}

LocalisationSystem::~LocalisationSystem() {
  // Unregistered here, while the page still exists; it is destroyed with the members afterwards.
  if (_debugSystem) _debugSystem->Unregister(*_debugOptions);
}

std::vector<LocalisationKey> LocalisationSystem::Keys() const {
  std::vector<LocalisationKey> keys;
  for (std::string& key : _terms.Keys()) keys.emplace_back(std::move(key));
  return keys;
}

std::optional<std::string> LocalisationSystem::GetTranslation(
    const LocalisationKey& key, const LocalisationParameters& parameters) const {
  const std::string* translation = _terms.Find(key.Value());
  if (!translation) return std::nullopt;
  std::string text = *translation;
  for (const auto& [name, value] : parameters) {
    // A parameter without a value leaves its placeholder in the text.
    if (value.HasValue()) text = ReplaceAll(text, "{" + name + "}", value.ToString());
  }
  return text;
}

std::vector<std::string> LocalisationSystem::GetParameterNames(const LocalisationKey& key) const {
  const std::string text = GetTranslation(key).value_or("");
  std::vector<std::string> names;
  for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
    // Starting at open + 2 makes a name at least one character long.
    const auto close = text.find('}', open + 2);
    if (close == std::string::npos) break;
    // A name never runs over a line break; a brace before one is plain text.
    if (text.find('\n', open + 1) < close) continue;
    std::string name = text.substr(open + 1, close - open - 1);
    // Each name is listed once, in order of first use: "{a} {b} {a}" gives a, b.
    if (std::ranges::find(names, name) == names.end()) names.push_back(std::move(name));
    open = close;
  }
  return names;
}

}  // namespace tessary::quenby
