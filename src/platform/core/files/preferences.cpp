/*
 * Holds settings as one JSON object in memory and mirrors it to a file. The constructor loads the
 * file, the getters answer from memory, and a change writes the whole object out again at once.
 * Trouble with loading or saving is logged rather than thrown, and the values in memory carry on.
 */
#include "platform/core/files/preferences.h"

#include <fmt/format.h>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <cmath>
#include <utility>

#include "platform/core/files/app_directories.h"
#include "platform/core/files/file_io.h"
#include "platform/core/log/log.h"
#include "platform/core/text/unicode.h"

namespace tessary {
namespace {

template <class Number>
Number NumberOr(const boost::json::value* value, Number fallback) {
  if (!value) return fallback;
  boost::json::error_code error;
  const Number number = value->to_number<Number>(error);
  return error ? fallback : number;
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {
  try {
    // A missing file is a normal first start and logs nothing. A top level that is not an object
    // makes as_object throw, which leaves the values empty.
    if (std::filesystem::exists(_file))
      _values = boost::json::parse(ReadFileText(_file)).as_object();
  } catch (const std::exception& error) {
    Log::Warning(fmt::format("The preferences are unreadable and start afresh: {}", error.what()));
  }
}

Preferences& Preferences::Shared() {
  const std::filesystem::path file = AppDirectories::Data() / "preferences.json";
  static Preferences shared(file);
  // The static keeps the path of the first call. After AppDirectories::Use names another place,
  // the same object is loaded anew from there, so references handed out earlier see the new
  // values.
  if (shared._file != file) shared = Preferences(file);
  return shared;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const boost::json::value* value = _values.if_contains(key);
  return std::string(value && value->is_string() ? std::string_view(value->get_string())
                                                 : fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  return NumberOr(_values.if_contains(key), fallback);
}

int64_t Preferences::GetInt64(std::string_view key, int64_t fallback) const {
  return NumberOr(_values.if_contains(key), fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  return NumberOr(_values.if_contains(key), fallback);
}

// Malformed UTF-8 or a number that JSON cannot hold would make the whole file unreadable.
void Preferences::SetString(std::string_view key, std::string_view value) {
  Set(key, boost::json::string(EncodeUtf8(DecodeUtf8(value))));
}

void Preferences::SetFloat(std::string_view key, float value) {
  // Infinity and NaN become null, which GetFloat answers with its fallback.
  Set(key, std::isfinite(value) ? boost::json::value(value) : boost::json::value());
}

void Preferences::DeleteKey(std::string_view key) {
  if (_values.erase(key) > 0) Save();
}

void Preferences::DeleteAll() {
  _values.clear();
  Save();
}

void Preferences::Set(std::string_view key, boost::json::value value) {
  // Storing an equal value again costs no write to the disk.
  if (const boost::json::value* current = _values.if_contains(key); current && *current == value)
    return;
  _values[key] = std::move(value);
  Save();
}

void Preferences::Save() const {
  try {
    WriteFileAtomically(_file, boost::json::serialize(_values));
  } catch (const std::filesystem::filesystem_error& error) {
    Log::Warning(fmt::format("The preferences were not saved: {}", error.what()));
  }
}

}  // namespace tessary
