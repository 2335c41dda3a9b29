// Dynamic JSON values and their text. Members keep their order and 64-bit integers stay exact.
#pragma once

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <string>
#include <string_view>

#include "platform/core/data/data_error.h"

namespace tessary {

// Initialise these with `=` or parentheses: `Json copy{other}` makes an array of one.
using Json = boost::json::value;
using JsonObject = boost::json::object;
using JsonArray = boost::json::array;

enum class JsonStyle { Compact, Indented };

// Accepts a byte-order mark, comments and trailing commas. Throws DataError, naming the member
// and the line, for malformed text and for nesting deeper than 64.
Json ParseJson(std::string_view text);

// Reals are written in their shortest exact form and always look like reals ("0.5", "2.0").
std::string WriteJson(const Json& json, JsonStyle style = JsonStyle::Compact);

// The member of that name, matched exactly and then ignoring case. Null when there is none or
// `json` is not an object.
const Json* FindMember(const Json& json, std::string_view name);
// The same within an object, which must not become a Json of its own: the member found would
// belong to that copy.
const Json* FindMember(const JsonObject& object, std::string_view name);

// Checked views: DataError when the value is of another kind.
const JsonObject& AsObject(const Json& json);
const JsonArray& AsArray(const Json& json);

// "expected <wanted>, found an object". Never quotes the value, which may be a secret.
[[noreturn]] void ThrowUnexpected(const Json& found, std::string_view wanted);

// How the names of members and enumerators are compared on the second try (ASCII only).
bool NamesMatch(std::string_view a, std::string_view b);

}  // namespace tessary
