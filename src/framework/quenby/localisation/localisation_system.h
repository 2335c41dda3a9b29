// The framework's view of the term tables: translations by key, with named parameters as in
// "{count} left".
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/quenby/debug/debug_system.h"
#include "framework/quenby/localisation/localisation_key.h"
#include "framework/quenby/ports/dynamic_value.h"

namespace tessary::quenby {

using LocalisationParameters = std::vector<std::pair<std::string, DynamicValue>>;

class ILocalisationSystem {
 public:
  virtual ~ILocalisationSystem() = default;

  virtual const Event<>& OnLanguageChange() const = 0;
  virtual std::string CurrentLanguage() const = 0;
  virtual void SetCurrentLanguage(std::string_view language) = 0;
  virtual std::vector<std::string> Languages() const = 0;
  virtual std::vector<LocalisationKey> Keys() const = 0;

  // Nothing for an unknown key. Parameters are filled in one after another; a placeholder without
  // a value stays as it is written.
  virtual std::optional<std::string> GetTranslation(
      const LocalisationKey& key, const LocalisationParameters& parameters = {}) const = 0;
  // Each once, in the order of the text.
  virtual std::vector<std::string> GetParameterNames(const LocalisationKey& key) const = 0;
};

class LocalisationSystem final : public ILocalisationSystem {
 public:
  // Offers its debug page to `debugSystem` when there is one.
  explicit LocalisationSystem(IDebugSystem* debugSystem = nullptr);
  ~LocalisationSystem() override;

  const Event<>& OnLanguageChange() const override { return _terms.LanguageChanged; }
  std::string CurrentLanguage() const override { return _terms.Language(); }
  void SetCurrentLanguage(std::string_view language) override { _terms.SetLanguage(language); }
  std::vector<std::string> Languages() const override { return _terms.Languages(); }
  std::vector<LocalisationKey> Keys() const override;

  std::optional<std::string> GetTranslation(
      const LocalisationKey& key, const LocalisationParameters& parameters = {}) const override;
  std::vector<std::string> GetParameterNames(const LocalisationKey& key) const override;

 private:
  Terms& _terms = Terms::Current();
  IDebugSystem* _debugSystem;
  std::unique_ptr<IDebugOptions> _debugOptions;
};

}  // namespace tessary::quenby
