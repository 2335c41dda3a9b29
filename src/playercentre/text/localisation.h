// The centre's texts. Its language is its own: the help centre may fall back to English while the
// game does not.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include "platform/core/events/event.h"
#include "platform/engine/scene/component.h"
#include "playercentre/text/language.h"

namespace tessary::playercentre {

class Localisation {
 public:
  using Dictionary = std::map<std::string, std::string, std::less<>>;

  static constexpr std::string_view kDefaultLocalisationFolder = "KolCenterDefault/Localisation";
  static constexpr std::string_view kNativeLocalisationKeyPrefix = "NATIVE_KEY:";

  static Localisation& Current();

  // A language without a file keeps the texts that were there, which at first are English.
  void SetLanguage(Language language);
  // The system's, until one is set.
  Language GetCurrentLanguage();
  std::string_view GetCurrentCultureName() {
    return CultureName::GetCultureName(GetCurrentLanguage());
  }
  static Language GetLanguageFromSystem();

  bool ContainsKey(std::string_view key);
  // An unknown key is its own text.
  std::string GetString(std::string_view key);
  std::string GetString(std::string_view key, std::string_view fallbackKey);
  std::string GetUpperCaseString(std::string_view key);
  const Dictionary& GetLookupDictionary() const { return _lookUp; }

  // The texts for the platform's own dialogs. An unknown one is empty.
  std::string GetNativeString(std::string_view nativeKey);
  Dictionary GetNativeLookupDictionary();

  // Replaces the texts with those of a language file. Throws, changing nothing, for a bad one.
  void LoadXml(const std::string& xml);
  void Dispose();

  Event<Language> OnLocalisationChanged;

 private:
  void LoadFileOf(Language language);

  Dictionary _lookUp;
  std::optional<Language> _language;
};

inline std::string Localised(std::string_view key) {
  return Localisation::Current().GetString(key);
}

// Keeps the label on its object in step with the centre's language.
class LocalisedString final : public Component {
 public:
  void Describe(Fields& f) override;

 private:
  void Awake() override;
  void OnEnable() override { UpdateText(); }
  void UpdateText();

  std::string _key;
  bool _caps = true;
};

}  // namespace tessary::playercentre
