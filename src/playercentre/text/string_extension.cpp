/*
 * Turns help desk HTML into rich text, prepares and checks strings, and shades a colour. The
 * functions share no state and need no order of calls. The HTML conversion works on a copy in two
 * passes: it first cuts the attributes out of known opening tags, then replaces fixed strings from
 * a table. The table can hold plain literals such as "<p>" because the first pass has already
 * reduced tags with attributes to that form.
 */
#include "playercentre/text/string_extension.h"

#include <algorithm>
#include "platform/core/text/strings.h"
#include "platform/core/text/unicode.h"
#include "platform/core/text/url.h"

namespace tessary::playercentre {

namespace {

// Openings without their ">", since attributes may follow. They match as prefixes: adding "<b"
// here would turn "<br>" into "<b>" and lose the line break. The headings and "<a" have no entry
// in kToReplace, so they stay in the text, without their attributes.
constexpr std::string_view kTags[] = {"<div", "<span", "<p",  "<font", "<ol", "<li", "<em", "<img",
                                      "<h1",  "<h2",   "<h3", "<h4",   "<h5", "<h6", "<a"};

constexpr std::string_view kNewLine = "\r\n", kBlack = "<color=#000000>", kEndColor = "</color>";
constexpr std::pair<std::string_view, std::string_view> kToReplace[] = {{"<p>?\?</p>", ""},
                                                                        {"<br />", kNewLine},
                                                                        {"<br>", kNewLine},
                                                                        {"<p>", ""},
                                                                        {"</p>", kNewLine},
                                                                        {"<ol>", ""},
                                                                        {"</ol>", ""},
                                                                        {"<li>", "• "},
                                                                        {"</li>", ""},
                                                                        {"<em>", kBlack},
                                                                        {"</em>", kEndColor},
                                                                        {"<strong>", kBlack},
                                                                        {"</strong>", kEndColor},
                                                                        {"<b>", kBlack},
                                                                        {"</b>", kEndColor},
                                                                        {"<div>", ""},
                                                                        {"</div>", ""},
                                                                        {"<font>", ""},
                                                                        {"</font>", ""},
                                                                        {"<img>", ""},
                                                                        {"<span>", ""},
                                                                        {"</span>", ""},
                                                                        {"&nbsp;", ""},
                                                                        {"&amp;", "&"},
                                                                        {"&rsquo;", "'"},
                                                                        {"&ldquo;", "\""},
                                                                        {"&rdquo;", "\""},
                                                                        {"&ndash;", "-"},
                                                                        {"&mdash;", "-"},
                                                                        {"&gt;", ">"}};

// Cuts what stands between `opening` and the next ">". With "<img", the text `<img src="a.png" />`
// becomes `<img>`, as the slash goes too.
void StripAttributes(std::string& text, std::string_view opening) {
  for (std::size_t at = 0; (at = text.find(opening, at)) != text.npos;) {
    // Steps past the match, so that the next search cannot find the same tag again.
    at += opening.size();
    const std::size_t closing = text.find('>', at);
    // A tag that is never closed is left as it is, and there can be no complete one after it.
    if (closing == text.npos) return;
    text.erase(at, closing - at);
  }
}

// At least one character, and only letters, digits and those of `extra`.
bool IsWord(std::string_view text, std::string_view extra) {
  // The check for empty is needed because all_of is true for an empty range.
  return !text.empty() && std::ranges::all_of(text, [extra](char c) {
    return IsAsciiLetter(c) || IsAsciiDigit(c) || extra.find(c) != extra.npos;
  });
}

}  // namespace

// The passes cannot be swapped: `<p class="x">Hi</p>` has to become "<p>Hi</p>" before the table
// can reduce it to "Hi" and a line break.
std::string StringExtension::ConvertHtmlTags(std::string_view source) {
  std::string text(source);
  for (const std::string_view opening : kTags) StripAttributes(text, opening);
  for (const auto& [from, to] : kToReplace) text = ReplaceAll(text, from, to);
  return text;
}

std::string StringExtension::Escape(std::string_view source) {
  // Form encoding writes a space as "+" and a real plus sign as "%2B", so a "+" found here stands
  // for a space.
  return ReplaceAll(EscapeForm(source), "+", "%20");
}

// A check of the form only, for ASCII letters and digits with a few signs. The first "@" splits
// the text; a second one fails, as no set of extra characters contains it.
bool StringExtension::IsValidEmail(std::string_view source) {
  const std::size_t at = source.find('@');
  if (at == source.npos || !IsWord(source.substr(0, at), "_'+*$%^&!.-")) return false;

  std::vector<std::string> labels = Split(source.substr(at + 1), ".");
  // The domain needs two labels or more, and the last needs two characters or more: "mail.co"
  // passes, "mail.c" does not. The last label has its own extra character, so it is checked here
  // and then taken off the list.
  if (labels.size() < 2 || labels.back().size() < 2 || !IsWord(labels.back(), ":")) return false;
  labels.pop_back();
  // The labels before the last may hold hyphens. An empty one fails in IsWord.
  return std::ranges::all_of(labels, [](const std::string& label) { return IsWord(label, "-"); });
}

bool StringExtension::IsValidUri(std::string_view source) {
  const auto url = Url::TryParse(source);
  // A text that does not parse gives no URL, and the && then returns false without reading it.
  return url && url->IsHttp();
}

std::string StringExtension::ApplyEventFormatting(std::string_view source) {
  // No spaces or underscores are added around the "and": "A&B" becomes "aandb".
  return ReplaceAll(ReplaceAll(ToLower(source), " ", "_"), "&", "and");
}

Color Luminance(Color color, float lum) {
  const auto channel = [lum](float value) { return std::clamp(value + value * lum, 0.0f, 1.0f); };
  return {channel(color.R), channel(color.G), channel(color.B), 1};
}

}  // namespace tessary::playercentre
