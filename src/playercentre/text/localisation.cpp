/*
 * Loads the texts of one language from an XML file and answers look-ups by key. The language is
 * settled lazily: unless SetLanguage came first, the first look-up takes the device's language and
 * loads its file. GetString returns a key without a text as the key itself, so a gap shows on
 * screen. Each LocalisedString subscribes as it wakes and rewrites its label when a change of
 * language is raised.
 */
#include "playercentre/text/localisation.h"

#include <charconv>
#include <pugixml.hpp>
#include "platform/core/files/file_io.h"
#include "platform/core/text/strings.h"
#include "platform/core/text/unicode.h"
#include "platform/engine/assets/asset_catalog.h"
#include "platform/engine/text/text.h"
#include "platform/services/device/device_facts.h"

namespace tessary::playercentre {

namespace {

// Takes the digits of a \x or \u escape off `text`.
std::string PopHexEscape(std::string_view& text, std::size_t digits) {
  const std::string_view hex = text.substr(0, digits);
  std::uint32_t code = 0;
  const char* end = std::from_chars(hex.data(), hex.data() + hex.size(), code, 16).ptr;
  // from_chars stops at the first character that is no hex digit, so a short or broken escape ends
  // early and is caught here.
  if (std::cmp_not_equal(end - hex.data(), digits))
    throw std::invalid_argument("An escape in a language file lacks digits");
  text.remove_prefix(digits);
  return EncodeUtf8(static_cast<char32_t>(code));
}

std::string Unescape(std::string_view text) {
  // Two parallel strings: the letter's position in the first picks its meaning in the second, so
  // "n" at 4 gives the line feed at 4.
  constexpr std::string_view kLetters = "abefnrtv", kMeanings = "\a\b\x1B\f\n\r\t\v";
  std::string plain;
  for (std::size_t slash; (slash = text.find('\\')) != text.npos;) {
    // Checked before the next character is read, which would lie past the end.
    if (slash + 1 == text.size()) throw std::invalid_argument("A text ends in a backslash");
    plain += text.substr(0, slash);
    const char letter = text[slash + 1];
    // Letter and slash go first, so PopHexEscape starts at the digits. The search resumes after
    // the escape, so an escaped backslash followed by "n" stays a backslash and an "n".
    text.remove_prefix(slash + 2);
    if (letter == 'u' || letter == 'x') {
      plain += PopHexEscape(text, letter == 'u' ? 4 : 2);
    } else if (const std::size_t known = kLetters.find(letter); known != kLetters.npos) {
      plain += kMeanings[known];
    } else if (IsAsciiLetter(letter)) {
      throw std::invalid_argument(fmt::format("Unknown escape \\{} in a language file", letter));
    } else {
      // Any character that is not a letter stands for itself, which covers escaped quotes and
      // backslashes.
      plain += letter;
    }
  }
  return plain.append(text);
}

// Goes down through nested elements, which have no value of their own: "a<b>c</b>d" gives "acd".
std::string InnerText(pugi::xml_node node) {
  std::string text = node.value();
  for (const pugi::xml_node child : node) text += InnerText(child);
  return text;
}

}  // namespace

Localisation& Localisation::Current() { return World::Current().System<Localisation>(); }

void Localisation::SetLanguage(Language language) {
  // An unset language equals none, so the first call gets past this.
  if (_language == language) return;
  // Set before the event is raised, so that listeners who ask for the current language get the new
  // one.
  _language = language;
  LoadFileOf(language);
  if (_lookUp.empty()) LoadFileOf(Language::EN_US);
  OnLocalisationChanged.Raise(language);
}

Language Localisation::GetCurrentLanguage() {
  if (!_language) SetLanguage(GetLanguageFromSystem());
  return *_language;
}

Language Localisation::GetLanguageFromSystem() {
  const std::string code = IDeviceFacts::Current().Locale().Language;
  // The bare "pt" is shorter than the table's "pt-br", so GetLanguage would not match it and would
  // fall back on English.
  return code == "pt" ? Language::PT_BR : CultureName::GetLanguage(code);
}

bool Localisation::ContainsKey(std::string_view key) {
  // Called for its effect: it makes sure that a language has been chosen before the dictionary is
  // searched.
  GetCurrentLanguage();
  return _lookUp.contains(key);
}

std::string Localisation::GetString(std::string_view key) {
  return ContainsKey(key) ? _lookUp.find(key)->second : std::string(key);
}

std::string Localisation::GetString(std::string_view key, std::string_view fallbackKey) {
  // An empty key is looked up as it is and does not bring in the fallback. If the fallback has no
  // text either, its key is returned.
  return GetString(key.empty() || ContainsKey(key) ? key : fallbackKey);
}

std::string Localisation::GetUpperCaseString(std::string_view key) {
  return ToUpper(GetString(key));
}

std::string Localisation::GetNativeString(std::string_view nativeKey) {
  // A key with a colon is taken as complete; any other gets the prefix. Unlike GetString, a
  // missing text gives an empty string.
  const std::string key =
      fmt::format("{}{}", Contains(nativeKey, ":") ? "" : kNativeLocalisationKeyPrefix, nativeKey);
  return ContainsKey(key) ? GetString(key) : "";
}

Localisation::Dictionary Localisation::GetNativeLookupDictionary() {
  GetCurrentLanguage();
  // A copy, so that the erasing below leaves the loaded texts alone.
  Dictionary native = _lookUp;
  std::erase_if(
      native, [](const auto& text) { return !Contains(text.first, kNativeLocalisationKeyPrefix); });
  return native;
}

void Localisation::LoadFileOf(Language language) {
  const auto file = AssetCatalog::Current().FindFile(
      fmt::format("{}/{}", kDefaultLocalisationFolder, CultureName::GetCultureName(language)),
      {".lang"});
  if (file) LoadXml(ReadFileText(*file));
}

void Localisation::LoadXml(const std::string& xml) {
  if (xml.empty()) return;
  pugi::xml_document document;
  if (const auto parsed = document.load_string(xml.c_str()); !parsed)
    throw std::invalid_argument(fmt::format("Bad language file: {}", parsed.description()));

  // Filled to one side and moved in at the end, so an entry that throws leaves the earlier texts
  // in place. Entries without a name are skipped, and of two with the same name the first is kept.
  Dictionary texts;
  for (const pugi::xml_node entry : document.document_element()) {
    if (const pugi::xml_attribute key = entry.attribute("name"))
      texts.try_emplace(key.value(), Unescape(ReplaceAll(InnerText(entry), "{BR}", "\n")));
  }
  _lookUp = std::move(texts);
}

void Localisation::Dispose() {
  OnLocalisationChanged.Clear();
  _lookUp.clear();
  // With no language set, the next look-up chooses and loads one again.
  _language.reset();
}

void LocalisedString::Describe(Fields& f) { f("Key", _key)("Caps", _caps); }

void LocalisedString::Awake() {
  Localisation::Current().OnLocalisationChanged.Subscribe(*this, [this] { UpdateText(); });
}

void LocalisedString::UpdateText() {
  Text* label = GetComponent<Text>();
  if (!label) return;
  const std::string text = ReplaceAll(ReplaceAll(Localised(_key), "\\n", "\n"), ">", "");
  // Greek capitals drop their accents, which a letter-by-letter change cannot do.
  const bool caps = _caps && Localisation::Current().GetCurrentLanguage() != Language::EL;
  label->SetText(caps ? ToUpper(text) : text);
}

}  // namespace tessary::playercentre
