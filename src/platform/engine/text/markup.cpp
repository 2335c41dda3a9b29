/*
 * Turns a string with tags into code points and a list of styled spans over them. The parser goes
 * from front to back: a bracketed piece either changes the list of open tags, breaks the line or
 * places a picture, or it stays in the text as it stands. The style of a span is rebuilt from the
 * open tags each time, so tags may close in any order. Those tags are views into the input, which
 * has to outlive the parse.
 */
#include "platform/engine/text/markup.h"

#include <algorithm>
#include <charconv>

#include "platform/core/text/unicode.h"

namespace tessary {
namespace {

constexpr float kLargestScale = 8;

struct Tag {
  std::string_view Name;
  std::string_view Value;
};

std::string_view Unquoted(std::string_view text) {
  constexpr std::string_view kWrapping = " \"'";
  const std::size_t first = text.find_first_not_of(kWrapping);
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kWrapping) - first + 1);
}

Tag ReadTag(std::string_view inside) {
  const std::size_t equals = inside.find('=');
  return {inside.substr(0, equals),
          equals == inside.npos ? "" : Unquoted(inside.substr(equals + 1))};
}

class Parser {
 public:
  // The first span exists before any text is read, so even an empty text has one, at 0.
  explicit Parser(float size) : _size(size) { StartSpan({}); }

  Markup Read(std::string_view text) && {
    while (!text.empty()) {
      const std::size_t close = text[0] == '<' ? text.find('>') : text.npos;
      const bool isTag = close != text.npos && Take(ReadTag(text.substr(1, close - 1)));
      // The search begins at 1 so that the loop moves on even at a bracket that opens no tag. That
      // bracket becomes text, and a tag further on is still found.
      const std::size_t length = isTag ? close + 1 : std::min(text.find('<', 1), text.size());
      if (!isTag) _markup.Characters += DecodeUtf8(text.substr(0, length));
      text.remove_prefix(length);
    }
    return std::move(_markup);
  }

 private:
  bool Take(const Tag& tag) {
    if (tag.Name == "br" || tag.Name == "br/") {
      _markup.Characters += U'\n';
      return true;
    }
    if (tag.Name == "sprite") {
      // The picture gets a span of its own, one character long. The span started after it returns
      // to the style of the open tags.
      SpanStyle style = Current();
      style.Picture = tag.Value;
      StartSpan(std::move(style));
      _markup.Characters += kPictureCharacter;
    } else if (!(tag.Name.starts_with('/') ? Close(tag.Name.substr(1)) : Open(tag))) {
      return false;
    }
    StartSpan(Current());
    return true;
  }

  bool Open(const Tag& tag) {
    if (SpanStyle trial; !Apply(tag, trial)) return false;
    _open.push_back(tag);
    return true;
  }

  bool Close(std::string_view name) {
    // The trial only tests the name: an unknown one makes the closing tag plain text, while a
    // known one without an opener is swallowed.
    if (SpanStyle trial; !Apply({name, ""}, trial)) return false;
    const auto last = std::ranges::find(_open.rbegin(), _open.rend(), name, &Tag::Name);
    if (last != _open.rend()) _open.erase(std::next(last).base());
    return true;
  }

  bool Apply(const Tag& tag, SpanStyle& style) const {
    if (tag.Name == "b")
      style.IsBold = true;
    else if (tag.Name == "i")
      style.IsItalic = true;
    else if (tag.Name == "u")
      style.IsUnderlined = true;
    else if (tag.Name == "color")
      style.Color = tag.Value;
    else if (tag.Name == "link")
      style.Link = tag.Value;
    else if (tag.Name == "size")
      style.Scale = ScaleOf(tag.Value);
    else
      return false;
    return true;
  }

  float ScaleOf(std::string_view value) const {
    float number = 0;
    std::from_chars(value.data(), value.data() + value.size(), number);
    // At a text size of 40, "60" gives 1.5 and "120%" gives 1.2, as the number ends at the percent
    // sign. An unreadable value leaves 0 and so falls back to 1.
    const float scale = number / (value.ends_with('%') ? 100 : _size);
    return scale > 0 ? std::min(scale, kLargestScale) : 1;
  }

  SpanStyle Current() const {
    SpanStyle style;
    for (const Tag& tag : _open) Apply(tag, style);
    return style;
  }

  void StartSpan(SpanStyle style) {
    const int start = static_cast<int>(_markup.Characters.size());
    // A span that covers no character yet is replaced, so the starts strictly rise.
    if (!_markup.Spans.empty() && _markup.Spans.back().Start == start) _markup.Spans.pop_back();
    _markup.Spans.push_back({start, std::move(style)});
  }

  float _size;
  Markup _markup;
  std::vector<Tag> _open;
};

}  // namespace

Markup Markup::Parse(std::string_view text, float size) { return Parser(size).Read(text); }

Markup Markup::Plain(std::string_view text) { return {DecodeUtf8(text), {Span{}}}; }

}  // namespace tessary
