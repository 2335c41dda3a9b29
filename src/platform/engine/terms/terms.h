// The game's texts in every language. A language is a folder of assets/terms/, holding any number
// of .terms files with lines of the form `key = text`.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/events/event.h"

namespace tessary {

class Terms {
 public:
  // Stands in for terms that the current language lacks, and is current at first.
  static constexpr std::string_view kDefaultLanguage = "en";

  // Begins with the game's own terms.
  Terms();
  static Terms& Current();

  // Reads one folder per language. A bad line or a key given twice throws AssetError.
  void AddFolder(const std::filesystem::path& folder);
  void Add(std::string_view language, std::string key, std::string text);

  // Case does not matter, and "es_MX" or "es-MX" is served by "es" unless it has its own folder.
  bool HasLanguage(std::string_view language) const;
  std::vector<std::string> Languages() const;
  const std::string& Language() const { return _language; }
  // Does nothing for a language that is not there.
  void SetLanguage(std::string_view language);
  Event<> LanguageChanged;

  // The text in the current language, or null for an unknown term.
  const std::string* Find(std::string_view key) const;
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  // Those of the default language, sorted.
  std::vector<std::string> Keys() const;
  // An unknown term is logged as an error and shown as its key.
  std::string Translate(std::string_view key) const;

  // "es: shop_title" for each term that one language has and another lacks.
  std::vector<std::string> MissingTranslations() const;

 private:
  using Table = std::map<std::string, std::string, std::less<>>;

  void ReadFile(const std::filesystem::path& file, const std::string& language);
  std::string Match(std::string_view language) const;

  std::map<std::string, Table, std::less<>> _tables;
  std::string _language{kDefaultLanguage};
};

// A field that names a term. A file that names an unknown one does not load.
struct Term {
  std::string Key;

  static Term Parse(std::string_view key);
  bool IsEmpty() const { return Key.empty(); }
  std::string Translate() const { return IsEmpty() ? "" : Terms::Current().Translate(Key); }
  bool operator==(const Term&) const = default;
};

}  // namespace tessary
