#include "platform/core/data/json_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <boost/json/basic_parser_impl.hpp>
#include <boost/json/value_stack.hpp>
#include <charconv>
#include <cmath>
#include <iterator>
#include <vector>

#include "platform/core/text/unicode.h"

namespace tessary {
namespace {

constexpr std::size_t kMaxDepth = 64;

// Builds the value like the library's own parser, but knows where it is (for errors) and reads
// reals exactly, which the library's does not.
class Builder {
 public:
  using Text = boost::json::string_view;
  using Code = boost::json::error_code;

  static constexpr std::size_t max_object_size = JsonObject::max_size();
  static constexpr std::size_t max_array_size = JsonArray::max_size();
  static constexpr std::size_t max_key_size = boost::json::string::max_size();
  static constexpr std::size_t max_string_size = boost::json::string::max_size();

  Json Release() { return _stack.release(); }

  void Locate(DataError& error) const {
    for (auto level = _path.rbegin(); level != _path.rend(); ++level) {
      if (level->IsArray) {
        error.Within(fmt::format("[{}]", level->Count));
      } else if (!level->Key.empty()) {
        error.Within(level->Key);
      }
    }
  }

  bool on_document_begin(Code&) {
    _stack.reset();
    return true;
  }
  bool on_document_end(Code&) { return true; }
  bool on_object_begin(Code&) { return Open(false); }
  bool on_array_begin(Code&) { return Open(true); }
  bool on_object_end(std::size_t size, Code&) {
    _stack.push_object(size);
    _path.pop_back();
    return Finished();
  }
  bool on_array_end(std::size_t size, Code&) {
    _stack.push_array(size);
    _path.pop_back();
    return Finished();
  }
  bool on_key_part(Text part, std::size_t, Code&) { return Collect(part); }
  bool on_string_part(Text part, std::size_t, Code&) { return Collect(part); }
  bool on_number_part(Text part, Code&) { return Collect(part); }
  bool on_key(Text rest, std::size_t, Code&) {
    Collect(rest);
    _stack.push_key(_token);
    _path.back().Key = _token;
    _token.clear();
    return true;
  }
  bool on_string(Text rest, std::size_t, Code&) {
    Collect(rest);
    _stack.push_string(_token);
    return Finished();
  }
  bool on_int64(std::int64_t number, Text, Code&) {
    _stack.push_int64(number);
    return Finished();
  }
  bool on_uint64(std::uint64_t number, Text, Code&) {
    _stack.push_uint64(number);
    return Finished();
  }
  bool on_double(double number, Text rest, Code&) {
    Collect(rest);
    std::from_chars(_token.data(), _token.data() + _token.size(), number);
    _stack.push_double(number);
    return Finished();
  }
  bool on_bool(bool value, Code&) {
    _stack.push_bool(value);
    return Finished();
  }
  bool on_null(Code&) {
    _stack.push_null();
    return Finished();
  }
  bool on_comment_part(Text, Code&) { return true; }
  bool on_comment(Text, Code&) { return true; }

 private:
  struct Level {
    bool IsArray = false;
    std::size_t Count = 0;
    std::string Key;
  };

  bool Open(bool isArray) {
    _path.emplace_back().IsArray = isArray;
    return true;
  }
  bool Collect(Text part) {
    _token.append(part.data(), part.size());
    return true;
  }
  bool Finished() {
    _token.clear();
    if (!_path.empty()) ++_path.back().Count;
    return true;
  }

  boost::json::value_stack _stack;
  std::vector<Level> _path;
  std::string _token;
};

class Writer {
 public:
  explicit Writer(JsonStyle style) : _indented(style == JsonStyle::Indented) {}

  std::string Release() { return std::move(_out); }

  void Write(const Json& json) {
    using enum boost::json::kind;
    switch (json.kind()) {
      case null:
        _out += "null";
        break;
      case bool_:
        _out += json.get_bool() ? "true" : "false";
        break;
      case int64:
        _out += fmt::format_int(json.get_int64()).c_str();
        break;
      case uint64:
        _out += fmt::format_int(json.get_uint64()).c_str();
        break;
      case double_:
        WriteReal(json.get_double());
        break;
      case string:
        WriteText(json.get_string());
        break;
      case array:
        WriteAll('[', json.get_array(), ']');
        break;
      case object:
        WriteAll('{', json.get_object(), '}');
        break;
    }
  }

 private:
  void Write(const boost::json::key_value_pair& member) {
    WriteText(member.key());
    _out += _indented ? ": " : ":";
    Write(member.value());
  }

  void WriteAll(char open, const auto& items, char close) {
    _out += open;
    ++_depth;
    for (const auto& item : items) {
      if (&item != items.begin()) _out += ',';
      NewLine();
      Write(item);
    }
    --_depth;
    if (!items.empty()) NewLine();
    _out += close;
  }

  void NewLine() {
    if (_indented) _out.append("\n").append(2 * _depth, ' ');
  }

  // JSON has no words for the values that are not finite; as texts they still read back.
  void WriteReal(double number) {
    if (std::isnan(number)) return WriteText("NaN");
    if (std::isinf(number)) return WriteText(number > 0 ? "Infinity" : "-Infinity");
    const std::string digits = fmt::format("{}", number);
    _out += digits;
    if (digits.find_first_of(".e") == std::string::npos) _out += ".0";
  }

  void WriteText(std::string_view text) {
    constexpr std::string_view kSpecial = "\"\\\b\f\n\r\t";
    constexpr std::string_view kEscapes = "\"\\bfnrt";
    _out += '"';
    // Plain characters go in runs: a long text, such as a stored document, has few to escape.
    std::size_t run = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
      const char c = text[at];
      if (static_cast<unsigned char>(c) >= ' ' && c != '"' && c != '\\') continue;
      _out.append(text, run, at - run);
      run = at + 1;
      if (const auto index = kSpecial.find(c); index != std::string_view::npos) {
        _out += {'\\', kEscapes[index]};
      } else {
        fmt::format_to(std::back_inserter(_out), "\\u{:04x}", static_cast<int>(c));
      }
    }
    _out.append(text, run);
    _out += '"';
  }

  std::string _out;
  bool _indented;
  std::size_t _depth = 0;
};

std::string_view KindName(const Json& json) {
  if (json.is_null()) return "null";
  if (json.is_bool()) return "a truth value";
  if (json.is_number()) return "a number";
  if (json.is_string()) return "a text";
  return json.is_array() ? "an array" : "an object";
}

}  // namespace

Json ParseJson(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  boost::json::parse_options options;
  options.max_depth = kMaxDepth;
  options.allow_comments = true;
  options.allow_trailing_commas = true;
  // Writing passes any bytes through, so one bad byte in a name must not cost a whole save.
  options.allow_invalid_utf8 = true;

  boost::json::basic_parser<Builder> parser(options);
  boost::json::error_code code;
  const std::size_t used = parser.write_some(false, text.data(), text.size(), code);
  if (!code && used < text.size()) code = boost::json::error::extra_data;
  if (!code) return parser.handler().Release();

  const auto line = 1 + std::ranges::count(text.substr(0, used), '\n');
  DataError error(fmt::format("malformed JSON on line {}: {}", line, code.message()));
  parser.handler().Locate(error);
  throw error;
}

std::string WriteJson(const Json& json, JsonStyle style) {
  Writer writer(style);
  writer.Write(json);
  return writer.Release();
}

const Json* FindMember(const Json& json, std::string_view name) {
  const JsonObject* object = json.if_object();
  return object ? FindMember(*object, name) : nullptr;
}

const Json* FindMember(const JsonObject& object, std::string_view name) {
  if (const Json* exact = object.if_contains(name)) return exact;
  for (const auto& member : object) {
    if (NamesMatch(member.key(), name)) return &member.value();
  }
  return nullptr;
}

const JsonObject& AsObject(const Json& json) {
  if (!json.is_object()) ThrowUnexpected(json, "an object");
  return json.get_object();
}

const JsonArray& AsArray(const Json& json) {
  if (!json.is_array()) ThrowUnexpected(json, "an array");
  return json.get_array();
}

void ThrowUnexpected(const Json& found, std::string_view wanted) {
  throw DataError(fmt::format("expected {}, found {}", wanted, KindName(found)));
}

bool NamesMatch(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
  return std::ranges::equal(a, b, {}, lower, lower);
}

}  // namespace tessary
