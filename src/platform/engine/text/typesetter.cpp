/*
 * Shapes a text once into items measured in ems, then turns these into positioned glyphs for a
 * given box. As the items do not depend on the size, trying another size only means breaking the
 * lines again at another width in ems. Set picks the size, breaks the lines, cuts what does not
 * fit and places the rest, in that order, since each step works on the result of the one before.
 * Lines are ranges of items and may point to the typesetter's own hyphen or ellipsis, so they live
 * only within a call.
 */
#include "platform/engine/text/typesetter.h"

#include <utf8proc.h>

#include <algorithm>
#include <cmath>

namespace tessary {
namespace {

constexpr char32_t kZeroWidthSpace = 0x200B;
constexpr char32_t kNoBreakSpace = 0xA0;
// Slightly more than the size at which pictures are painted, which leaves a gap on both sides.
constexpr float kPictureAdvance = 1.2f;
// Rounding must not wrap a text whose box was sized by measuring it.
constexpr float kSlack = 0.002f;
// The air above the first line and below the last, in ems, which may stick out of the box.
constexpr float kAir = 0.2f;
// Sizes shrink in steps, so that neighbouring texts often share one, and their glyphs.
constexpr float kShrinkStep = 0.96f;
// At most 64 steps bring the size down to about 0.073 of the full one, or 2.9 from 40.
constexpr int kMostShrinkSteps = 64;

// These allow a break after them and do not count at the end of a line. A no-break space is blank
// but not a space, so it does neither.
bool IsSpace(char32_t code) { return code <= ' ' || code == kZeroWidthSpace; }
bool IsBlank(char32_t code) {
  return IsSpace(code) || code == kSoftHyphen || code == kNoBreakSpace;
}
bool IsDash(char32_t code) { return code == '-' || code == '/' || code == U'–' || code == U'—'; }

// The state carries over from pair to pair, as some sequences, such as flags, cannot be judged by
// two code points alone. The result is at least one past the start, so callers always advance.
int GraphemeEnd(std::u32string_view text, int start, int limit) {
  utf8proc_int32_t state = 0;
  int end = start + 1;
  while (end < limit &&
         !utf8proc_grapheme_break_stateful(static_cast<utf8proc_int32_t>(text[end - 1]),
                                           static_cast<utf8proc_int32_t>(text[end]), &state)) {
    ++end;
  }
  return end;
}

}  // namespace

// The marks are shaped through the font, so the font has to be declared before them in the class.
// Each span is shaped on its own, which keeps the items in span order.
Typesetter::Typesetter(Markup markup, const Font& font, float letterSpacing)
    : _markup(std::move(markup)), _font(&font), _hyphen(MarkFor('-')), _ellipsis(MarkFor(U'…')) {
  for (int span = 0; span < std::ssize(_markup.Spans); ++span) ShapeSpan(span, letterSpacing);
}

// Marks come from the regular font at scale 1, even after bold or enlarged text. Their character
// and span are filled in when they are placed.
Typesetter::Item Typesetter::MarkFor(char32_t code) const {
  const ShapedGlyph glyph = _font->Shape({&code, 1}).front();
  return {_font, glyph.Id, code, 0, 0, glyph.Advance, {}, 1};
}

void Typesetter::ShapeSpan(int span, float letterSpacing) {
  const std::u32string_view text = _markup.Characters;
  const auto& [start, style] = _markup.Spans[span];
  const int end = span + 1 < std::ssize(_markup.Spans) ? _markup.Spans[span + 1].Start
                                                       : static_cast<int>(text.size());
  if (!style.Picture.empty()) {
    _items.push_back({nullptr,
                      0,
                      kPictureCharacter,
                      start,
                      span,
                      kPictureAdvance * style.Scale,
                      {},
                      style.Scale});
    return;
  }
  const Font& preferred = style.IsBold ? _font->Bold() : *_font;
  const Font* runFont = &preferred;
  int runStart = start;
  for (int at = start, next; at < end; at = next) {
    next = GraphemeEnd(text, at, end);
    // A whole grapheme goes to one font, so that a letter and its combining marks are not torn
    // apart. Blanks draw nothing and need no fallback.
    const Font& font = IsBlank(text[at]) ? preferred : preferred.For(text.substr(at, next - at));
    if (&font == runFont) continue;
    // When the very first grapheme needs another font, this run is empty and is ignored.
    ShapeRun(*runFont, runStart, at, span, letterSpacing);
    runFont = &font;
    runStart = at;
  }
  ShapeRun(*runFont, runStart, end, span, letterSpacing);
}

void Typesetter::ShapeRun(const Font& font, int from, int to, int span, float letterSpacing) {
  if (from == to) return;
  const float scale = _markup.Spans[span].Style.Scale;
  std::u32string run = _markup.Characters.substr(from, to - from);
  // Control characters are shaped as spaces, one for one, so the glyphs' character indices still
  // match the source. The item keeps the real code, by which lines are broken.
  std::ranges::replace_if(run, [](char32_t code) { return code < ' '; }, U' ');
  for (const ShapedGlyph& glyph : font.Shape(run)) {
    const int character = from + glyph.Character;
    const char32_t code = _markup.Characters[character];
    // Glyphs without an advance, such as combining marks, get no letter spacing, which would push
    // them off their letter. An advance of 0.5 with spacing 0.1 at scale 2 takes 1.2 ems.
    const bool takesRoom = glyph.Advance != 0 && code != '\n' && code != '\r';
    _items.push_back({IsBlank(code) ? nullptr : &font, glyph.Id, code, character, span,
                      takesRoom ? (glyph.Advance + letterSpacing) * scale : 0, glyph.Offset * scale,
                      scale});
  }
}

Typesetter::Line Typesetter::LineOf(int first, int end, const Item* mark) const {
  // An empty range gets scale 1, so that a line cut down to its ellipsis keeps its height.
  Line line{.First = first, .End = end, .Scale = first == end ? 1.0f : 0.0f, .Mark = mark};
  float pen = 0;
  for (int i = first; i < end; ++i) {
    pen += _items[i].Advance;
    line.Scale = std::max(line.Scale, _items[i].Scale);
    // Spaces move the pen, but the width follows only at the next visible item, so trailing ones
    // do not upset the alignment.
    if (!IsSpace(_items[i].Code)) line.Width = pen;
  }
  if (mark) line.Width += mark->Advance;
  return line;
}

// Takes at least one item whenever any are left, which is what lets Break come to an end. A
// newline belongs to the line that it closes.
Typesetter::Line Typesetter::NextLine(int first, float width) const {
  const int count = static_cast<int>(_items.size());
  int lastBreak = first;
  float pen = 0;
  for (int i = first; i < count; ++i) {
    const Item& item = _items[i];
    if (item.Code == '\n') return LineOf(first, i + 1, nullptr);
    pen += item.Advance;
    if (pen > width && i > first && item.Advance > 0 && !IsSpace(item.Code)) {
      if (lastBreak > first) {
        return LineOf(first, lastBreak,
                      _items[lastBreak - 1].Code == kSoftHyphen ? &_hyphen : nullptr);
      }
      // No break was found, so the word is split here. The flag makes Fits refuse this size, so
      // that shrinking is tried first.
      Line line = LineOf(first, i, nullptr);
      line.SplitsWord = true;
      return line;
    }
    // A dash allows a break only after something other than a space, so a leading minus stays with
    // its number.
    const bool endsPart = IsDash(item.Code) && i > first && !IsSpace(_items[i - 1].Code);
    // A soft hyphen counts only if the visible hyphen fits too; otherwise an earlier break is
    // kept.
    const bool hyphenates = item.Code == kSoftHyphen && pen + _hyphen.Advance <= width;
    if (IsSpace(item.Code) || endsPart || hyphenates) lastBreak = i + 1;
  }
  return LineOf(first, count, nullptr);
}

Typesetter::Lines Typesetter::Break(const TextFrame& frame, float size) const {
  // A box 200 wide at size 40 holds 5 ems. Without wrapping, only newlines end a line.
  const float width = frame.Wraps ? frame.Box.x / size + kSlack : TextFrame::kUnbounded;
  Lines lines;
  for (int first = 0; first < std::ssize(_items); first = lines.back().End)
    lines.push_back(NextLine(first, width));
  return lines;
}

glm::vec2 Typesetter::ExtentOf(const Lines& lines, const TextFrame& frame, float size) {
  glm::vec2 extent{0};
  for (const Line& line : lines)
    extent = {std::max(extent.x, line.Width), extent.y + line.Scale * frame.LineHeight};
  return extent * size;
}

glm::vec2 Typesetter::Measure(const TextFrame& frame) const {
  return ExtentOf(Break(frame, frame.Size), frame, frame.Size);
}

bool Typesetter::Fits(const TextFrame& frame, float size) const {
  const Lines lines = Break(frame, size);
  // The excess is divided by the size so that both tolerances are in ems. An unbounded side gives
  // minus infinity and always passes.
  const glm::vec2 excess = (ExtentOf(lines, frame, size) - frame.Box) / size;
  return excess.x <= kSlack && excess.y <= kAir + kSlack &&
         std::ranges::none_of(lines, &Line::SplitsWord);
}

float Typesetter::FittingSize(const TextFrame& frame) const {
  if (frame.Overflow != TextOverflow::Shrink || Fits(frame, frame.Size)) return frame.Size;
  const auto sizeAfter = [&](int steps) {
    return std::max(frame.Size * std::pow(kShrinkStep, static_cast<float>(steps)),
                    std::min(frame.MinSize, frame.Size));
  };
  // Step 0 is known to fail and the last step is accepted untested, so the search may end at a
  // size that is still too large; CutShort deals with that. It takes six trials instead of up to
  // 64. The first step from 40 is 38.4, and the least size never raises the text above its full
  // one.
  int tooFew = 0, enough = kMostShrinkSteps;
  while (enough - tooFew > 1) {
    const int middle = (tooFew + enough) / 2;
    (Fits(frame, sizeAfter(middle)) ? enough : tooFew) = middle;
  }
  return sizeAfter(enough);
}

bool Typesetter::CutShort(Lines& lines, const TextFrame& frame, float size) const {
  // Everything here is in ems, hence the extent at size 1 below.
  const glm::vec2 room = frame.Box / size + glm::vec2(0, kAir) + kSlack;
  const std::size_t count = lines.size();
  while (lines.size() > 1 && ExtentOf(lines, frame, 1).y > room.y) lines.pop_back();
  for (Line& line : lines) {
    // The last line left needs an ellipsis even if it fits, to show that lines were dropped after
    // it.
    const bool hidesRest = lines.size() < count && &line == &lines.back();
    if (line.Width <= room.x && !hidesRest) continue;
    // The ellipsis counts towards the width: with room for 3 ems and an ellipsis of 1, items go
    // until the rest takes at most 2. If nothing is left, it stands alone.
    line = LineOf(line.First, line.End, &_ellipsis);
    while (line.Width > room.x && line.End > line.First)
      line = LineOf(line.First, line.End - 1, &_ellipsis);
  }
  return std::ranges::any_of(lines, [this](const Line& line) { return line.Mark == &_ellipsis; });
}

TextLayout Typesetter::Set(const TextFrame& frame) const {
  // This also catches a size that is not a number. The steps after it divide by the size.
  if (!(frame.Size > 0)) return {};
  const float size = FittingSize(frame);
  Lines lines = Break(frame, size);
  TextLayout text{.Size = size};
  // Cutting changes the lines, so the extent and the line count have to be taken afterwards.
  text.IsCutShort = frame.Overflow != TextOverflow::Spill && CutShort(lines, frame, size);
  text.Extent = ExtentOf(lines, frame, size);
  text.LineCount = static_cast<int>(lines.size());

  // An unbounded side has no length to align in: the text is aligned on its start.
  const glm::vec2 box = glm::mix(frame.Box, glm::vec2(0), glm::isinf(frame.Box));
  // A text of height 48 in a box of 100 starts 26 below the top when centred. One taller than the
  // box gets a positive top and sticks out evenly.
  float top = -(box.y - text.Extent.y) * frame.Alignment.y;
  for (int number = 0; const Line& line : lines) {
    // Capitals sit in the middle of the line, whatever ascent the font claims.
    const float height = frame.LineHeight * line.Scale * size;
    // With a line of 48 and capitals of 28 the baseline lies 38 below the line's top, leaving 10
    // above and below. On an unbounded side a centred line of 100 runs from -50 to 50.
    const glm::vec2 start((box.x - line.Width * size) * frame.Alignment.x,
                          top - (height + _font->CapHeight() * line.Scale * size) / 2);
    float pen = 0;
    // The origin lends its character and span to a mark, which thus takes the colour and link of
    // the text that it follows.
    const auto place = [&](const Item& item, const Item& origin) {
      text.Glyphs.push_back({item.Face, item.Id, item.Code, origin.Character, origin.Span, number,
                             start + (glm::vec2(pen, 0) + item.Offset) * size, item.Advance * size,
                             item.Scale * size});
      pen += item.Advance;
    };
    for (int i = line.First; i < line.End; ++i) place(_items[i], _items[i]);
    if (line.Mark) {
      // The pen has also passed any trailing spaces, so it goes back to where the visible text
      // ends.
      pen = line.Width - line.Mark->Advance;
      // A line cut to nothing has no last item, so its first one serves as the origin.
      place(*line.Mark, _items[std::max(line.First, line.End - 1)]);
    }
    top -= height;
    ++number;
  }
  return text;
}

}  // namespace tessary
