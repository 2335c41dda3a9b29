/*
 * Converts between records and the JSON object text of a generic payload. On the way in, a
 * record's member names are rewritten under its naming rule and the text is stored; on the way
 * out, the text is parsed into a dictionary with the names as stored.
 */
#include "backend/multiplayer/payloads.h"

#include <cctype>

namespace tessary::multiplayer {
namespace {

// The cast matters: a negative char is undefined input for the character functions.
bool IsUpper(char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; }
bool IsLower(char c) { return std::islower(static_cast<unsigned char>(c)) != 0; }
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

}  // namespace

std::string ToCamelCase(std::string_view name) {
  std::string camel(name);
  if (camel.empty() || !IsUpper(camel[0])) return camel;
  for (std::size_t i = 0; i < camel.size() && IsUpper(camel[i]); ++i) {
    // The last capital of a run stays when a lower-case letter follows: "URLPath" -> "urlPath".
    if (i > 0 && i + 1 < camel.size() && IsLower(camel[i + 1])) break;
    camel[i] = Lower(camel[i]);
  }
  return camel;
}

// Every capital starts a new word, even within a run: "TimeoutAt" gives "timeout_at", but
// "URLPath" gives "u_r_l_path".
std::string ToSnakeCase(std::string_view name) {
  std::string snake;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (IsUpper(name[i])) {
      if (i > 0) snake += '_';
      snake += Lower(name[i]);
    } else {
      snake += name[i];
    }
  }
  return snake;
}

Json WriteGenericRecord(const Json& record, NameFormatting naming, bool isDictionary) {
  if (isDictionary || naming == NameFormatting::None || !record.is_object()) return record;
  JsonObject renamed;
  for (const auto& [key, value] : record.as_object()) {
    const std::string name =
        naming == NameFormatting::CamelCase ? ToCamelCase(key) : ToSnakeCase(key);
    // Only the outermost names change; objects nested in the value keep theirs.
    renamed[name] = value;
  }
  return renamed;
}

JsonObject IGenericPayload::GetPayloadDictionary() const {
  if (Empty()) return {};
  const Json parsed = ParseJson(*DictionaryString());
  // Valid JSON is not enough: the text [1] parses but is refused here.
  if (!parsed.is_object()) throw DataError("A generic payload is not a JSON object");
  return parsed.as_object();
}

DictionaryGenericPayload::DictionaryGenericPayload(const JsonObject& dictionary)
    : _dictionaryString(WriteJson(dictionary)) {}

void DictionaryGenericPayload::SetText(std::string text) {
  _dictionaryString = std::move(text);
  // Cached records were read from the old text. Dropping them also ends the references that
  // GetPayload handed out.
  _lazyCache.clear();
}

}  // namespace tessary::multiplayer
