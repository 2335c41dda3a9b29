/*
 * Keeps one sorted table of texts per language, filled from .terms files or by Add, and looks a
 * key up in the current language before the default one. Escapes are resolved while reading, so
 * lookups hand out finished text. Language names asked for by callers go through Match, which
 * answers with the spelling of an existing table.
 */
#include "platform/engine/terms/terms.h"

#include <fmt/format.h>

#include <algorithm>
#include <boost/algorithm/string/replace.hpp>
#include <fstream>
#include <set>

#include "platform/core/files/install_paths.h"
#include "platform/core/log/log.h"
#include "platform/engine/assets/asset_error.h"
#include "platform/engine/assets/value_text.h"
#include "platform/engine/scene/world.h"

namespace tessary {
namespace {

namespace fs = std::filesystem;

// Runs after trimming, so `\s` is the way to keep a space at either end of a text: `and\s` ends in
// one. `\-` becomes a soft hyphen, where a word may be broken.
std::string Unescape(std::string_view written) {
  std::string text{written};
  boost::replace_all(text, "\\n", "\n");
  boost::replace_all(text, "\\-", "\u00AD");
  boost::replace_all(text, "\\s", " ");
  return text;
}

std::string Normalized(std::string_view language) {
  std::string name{language};
  // Setting bit 0x20 lowers an ASCII capital, so "es-MX" becomes "es_mx". Other characters stay as
  // they are.
  for (char& c : name) c = c == '-' ? '_' : static_cast<char>(c >= 'A' && c <= 'Z' ? c | 0x20 : c);
  return name;
}

}  // namespace

Terms::Terms() { AddFolder(InstallPaths::Assets() / "terms"); }

Terms& Terms::Current() { return World::Current().System<Terms>(); }

void Terms::AddFolder(const fs::path& folder) {
  if (!fs::is_directory(folder)) return;
  // Directory order is unspecified. The sorted set makes the reading order, and so the file blamed
  // for a duplicate key, the same on each run.
  std::set<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == ".terms") files.insert(entry.path());
  }
  // The first folder below the root names the language: "es/shop/items.terms" belongs to "es".
  for (const fs::path& file : files) ReadFile(file, *file.lexically_relative(folder).begin());
}

void Terms::ReadFile(const fs::path& file, const std::string& language) {
  const std::string shownName = fmt::format("terms/{}/{}", language, file.filename().string());
  // This creates the table even if the file holds no terms, so the language then counts as
  // present.
  Table& table = _tables[language];
  std::ifstream input(file);
  SourceLine where{shownName};
  for (std::string raw; std::getline(input, raw);) {
    ++where.Line;
    const std::string_view line = ValueText::Trim(raw);
    if (line.empty() || line.starts_with('#')) continue;
    const std::size_t equals = line.find('=');
    // Only the first equals sign divides, so "a = b = c" gives the key "a" and the text "b = c".
    // Without one, the whole line lands in the key and the check below rejects it.
    const std::string key{ValueText::Trim(line.substr(0, equals))};
    if (equals == std::string_view::npos || key.empty()) {
      throw AssetError(where, "expected 'key = text'");
    }
    // The table is shared by all files of the language, so a key repeated in another file fails
    // too.
    if (!table.try_emplace(key, Unescape(ValueText::Trim(line.substr(equals + 1)))).second) {
      throw AssetError(where, fmt::format("the term '{}' is already defined", key));
    }
  }
}

void Terms::Add(std::string_view language, std::string key, std::string text) {
  // Unlike a file, this replaces an existing text. The language name is stored as given, without
  // Match.
  _tables[std::string{language}].insert_or_assign(std::move(key), std::move(text));
}

std::string Terms::Match(std::string_view language) const {
  const std::string wanted = Normalized(language);
  // The full name is tried against every table before the part ahead of the underscore, so "es-MX"
  // prefers a table "es_MX" to "es".
  for (const std::string& candidate : {wanted, wanted.substr(0, wanted.find('_'))}) {
    for (const auto& [name, table] : _tables) {
      if (Normalized(name) == candidate) return name;
    }
  }
  return {};
}

bool Terms::HasLanguage(std::string_view language) const { return !Match(language).empty(); }

std::vector<std::string> Terms::Languages() const {
  const auto names = std::views::keys(_tables);
  return {names.begin(), names.end()};
}

std::vector<std::string> Terms::Keys() const {
  const auto table = _tables.find(kDefaultLanguage);
  if (table == _tables.end()) return {};
  const auto keys = std::views::keys(table->second);
  return {keys.begin(), keys.end()};
}

void Terms::SetLanguage(std::string_view language) {
  const std::string match = Match(language);
  // Subscribers hear only of a real change, and a regional name that resolves to the current
  // language is none.
  if (match.empty() || match == _language) return;
  _language = match;
  LanguageChanged.Raise();
}

const std::string* Terms::Find(std::string_view key) const {
  for (const std::string_view language : {std::string_view{_language}, kDefaultLanguage}) {
    const auto table = _tables.find(language);
    if (table == _tables.end()) continue;
    if (const auto term = table->second.find(key); term != table->second.end()) {
      // Points into the table, so a later Add for the same key changes the text that the caller
      // sees.
      return &term->second;
    }
  }
  return nullptr;
}

std::string Terms::Translate(std::string_view key) const {
  if (const std::string* text = Find(key)) return *text;
  Log::Error(fmt::format("Unknown term '{}'", key));
  return std::string{key};
}

std::vector<std::string> Terms::MissingTranslations() const {
  // The union over all languages, so the default language is also checked for gaps. The views
  // point at keys in the tables, which do not change here.
  std::set<std::string_view> keys;
  for (const auto& [language, table] : _tables) {
    for (const auto& [key, text] : table) keys.insert(key);
  }
  std::vector<std::string> missing;
  for (const auto& [language, table] : _tables) {
    for (const std::string_view key : keys) {
      if (!table.contains(key)) missing.push_back(fmt::format("{}: {}", language, key));
    }
  }
  return missing;
}

Term Term::Parse(std::string_view key) {
  // An empty key is a valid field without a term. Contains includes the default language, so a
  // term that merely lacks a translation still loads.
  if (!key.empty() && !Terms::Current().Contains(key)) {
    throw AssetError(fmt::format("unknown term '{}'", key));
  }
  return {std::string{key}};
}

}  // namespace tessary
