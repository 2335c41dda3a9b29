/*
 * Keeps callback failures and request bodies fit for the log. MaskedText blanks secret members and
 * writes the body as text; ReadableText builds on it and undoes one level of escapes.
 */
#include "backend/connector/support/connector_log.h"

#include <algorithm>
#include <array>

#include "platform/core/log/log.h"
#include "platform/core/text/strings.h"
#include "platform/core/text/unicode.h"

namespace tessary::orbell {

namespace {

bool IsSecret(std::string_view member) {
  constexpr std::array kSecretWords{"session", "password",       "token",         "receipt",
                                    "ticket",  "applicationkey", "transactionid", "postparameters"};
  // Matching lowercase substrings also hides "AccessToken"; new words must be lowercase.
  const std::string name = ToLower(member);
  return std::ranges::any_of(kSecretWords, [&](const char* word) { return Contains(name, word); });
}

void Mask(Json& json) {
  if (JsonArray* array = json.if_array()) {
    for (Json& element : *array) Mask(element);
  } else if (JsonObject* object = json.if_object()) {
    for (auto& member : *object) {
      // Replaces a whole object or array at once. Null stays, showing that no value was there.
      if (IsSecret(member.key()) && !member.value().is_null()) member.value() = "***";
      Mask(member.value());
    }
  }
}

}  // namespace

bool Guarded(std::string_view context, const std::function<void()>& action) {
  try {
    action();
    return true;
  } catch (...) {
    // No separator is added, so context must bring its own.
    CoreLogger::LogError(std::string(context) + MessageOf(std::current_exception()));
    return false;
  }
}

std::string MaskedText(Json body) {
  Mask(body);
  return WriteJson(body);
}

std::string ReadableText(Json body) {
  constexpr std::string_view kEscapes = "\"\\nrt";
  constexpr std::string_view kMeanings = "\"\\\n\r\t";
  const std::string text = MaskedText(std::move(body));
  std::string readable;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto escape = text[i] == '\\' ? kEscapes.find(text[i + 1]) : std::string_view::npos;
    readable += escape == std::string_view::npos ? text[i] : kMeanings[escape];
    if (escape != std::string_view::npos) ++i;
  }
  return readable;
}

}  // namespace tessary::orbell
