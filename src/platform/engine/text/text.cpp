/*
 * Resolves a literal or a term to the string shown, shapes it, sets it in the object's rectangle
 * and paints it. The string, the shaped spans and the layout for the last frame are each worked
 * out on demand and kept. A change of text or style goes through Refresh, which drops the shape
 * and the layout with it, while a new rectangle redoes only the layout. Painting, link lookup and
 * character bounds all read that same layout, so they agree on where the glyphs are.
 */
#include "platform/engine/text/text.h"

#include <algorithm>
#include <cmath>

#include "platform/core/text/format.h"
#include "platform/engine/assets/engine_fields.h"
#include "platform/engine/assets/theme.h"
#include "platform/engine/draw/painter.h"
#include "platform/engine/text/glyph_painter.h"

namespace tessary {
namespace {

// In ems.
constexpr float kDescent = 0.14f;
constexpr float kPictureSize = 1.1f;
constexpr float kUnderlineDrop = 0.11f;
constexpr float kUnderlineWidth = 0.06f;

// The glyph has to be the element of the layout itself, not a copy, since its address is compared
// and stepped from. The test for the last glyph comes first, so that the step stays inside the
// list.
bool IsTrailingSpace(const TextLayout& layout, const PlacedGlyph& glyph) {
  return glyph.Code == ' ' &&
         (&glyph == &layout.Glyphs.back() || std::next(&glyph)->Line != glyph.Line);
}

}  // namespace

const std::string& Text::GetText() const {
  if (!_shown) _shown = Resolve();
  return *_shown;
}

void Text::SetText(std::string text) {
  _text = std::move(text);
  // With no key, Resolve goes by the literal, and arguments left from an earlier term are ignored.
  _term = {};
  Refresh();
}

void Text::SetTerm(std::string key, std::vector<std::string> arguments) {
  _text.clear();
  _term.Key = std::move(key);
  _arguments = std::move(arguments);
  Refresh();
}

void Text::SetOutline(float width, Color color) {
  Change(_outline, width);
  Change(_outlineColor, color);
}

Vec2 Text::PreferredSize(float width) const {
  // The height of 0 counts as unbounded, so only the width can limit the text. An empty text still
  // asks for one line: 48 at size 40 and line height 1.2.
  const Vec2 size = Shape().Setter.Measure(FrameFor({width, 0}));
  return {size.x, std::max(size.y, _style.Size * _style.LineHeight)};
}

const TextLayout& Text::Typeset() const {
  Shaped& shaped = Shape();
  const TextFrame frame = FrameFor(GetTransform().Size());
  // A fresh shape has no frame, so a match means that the result belongs to this text and style as
  // well as this rectangle.
  if (shaped.Frame != frame) {
    shaped.Result = shaped.Setter.Set(frame);
    shaped.Frame = frame;
  }
  return shaped.Result;
}

std::vector<TextCharacter> Text::Characters() const {
  const std::u32string& codes = Shape().Setter.Source().Characters;
  std::vector<TextCharacter> characters(codes.size());
  std::vector<bool> isPlaced(codes.size());
  for (const PlacedGlyph& glyph : Typeset().Glyphs) {
    // Several glyphs can carry the same character, such as a letter and the ellipsis after it. The
    // first one sets the bounds.
    if (isPlaced[glyph.Character]) continue;
    isPlaced[glyph.Character] = true;
    characters[glyph.Character] = {0, BoundsOf(glyph), glyph.Line,
                                   glyph.Face || glyph.Code == kPictureCharacter};
  }
  for (std::size_t i = 0; i < codes.size(); ++i) {
    // One that is part of the glyph before it, or was cut off, has no width and follows that one.
    if (!isPlaced[i] && i > 0) {
      // Going upwards lets a whole run of these settle on the right edge of the last placed
      // character. If one glyph stands for characters 0 and 1, character 1 becomes an empty strip
      // at its end.
      const TextCharacter& before = characters[i - 1];
      characters[i] = {
          0, {{before.Bounds.Max.x, before.Bounds.Min.y}, before.Bounds.Max}, before.Line};
    }
    characters[i].Code = codes[i];
  }
  return characters;
}

std::optional<std::string> Text::LinkAt(Vec2 point) const {
  for (const PlacedGlyph& glyph : Typeset().Glyphs) {
    const std::string& link = Shape().Setter.Source().Spans[glyph.Span].Style.Link;
    // The margin makes thin text easier to hit: 5.6 units at size 40. Where two links overlap, the
    // earlier glyph wins.
    if (!link.empty() && BoundsOf(glyph).Expanded(glyph.Size * kDescent).Contains(point))
      return link;
  }
  return std::nullopt;
}

void Text::SetCharacterScale(int character, Vec2 scale) {
  const std::size_t count = Shape().Setter.Source().Characters.size();
  if (character < 0 || std::cmp_greater_equal(character, count)) return;
  // The first call gives every character an entry of 1, so that painting can index by character.
  _characterScales.resize(count, Vec2{1});
  Change(_characterScales[character], scale);
}

void Text::ResetCharacterScales() { Change(_characterScales, {}); }

void Text::Describe(Fields& f) {
  Graphic::Describe(f);
  f("Text", _text)("Term", _term)("Arguments", _arguments);
  f("Font", _style.Face)("FontSize", _style.Size)("MinFontSize", _style.MinSize);
  f("LineHeight", _style.LineHeight)("LetterSpacing", _style.LetterSpacing);
  f("Align", _style.Align)("VerticalAlign", _style.Vertical);
  f("Overflow", _style.Overflow)("Wrap", _style.Wraps)("Rich", _style.IsRich);
  f("Outline", _outline)("OutlineColor", _outlineColor)("Shadow", _shadow)("ShadowColor",
                                                                           _shadowColor);
}

void Text::OnFieldsChanged() {
  // Refresh stops early when text and style are the same, but the outline, the shadow and their
  // colours may have changed, and they are in neither.
  Repaint();
  Refresh();
}

void Text::Awake() {
  Terms::Current().LanguageChanged.Subscribe(*this, [this] { Refresh(); });
  Refresh();
}

std::string Text::Resolve() const {
  if (_term.IsEmpty()) return _text;
  // Without arguments the translation is not run through the formatter, so braces in it stay as
  // they are.
  return _arguments.empty() ? _term.Translate() : FormatList(_term.Translate(), _arguments);
}

void Text::Refresh() {
  std::string text = Resolve();
  const bool isNewText = _shown != text;
  // Setting the same text or style again ends here, without new shaping or events.
  if (!isNewText && _style == _shapedStyle) return;
  _shown = std::move(text);
  _shaped.reset();
  _shapedStyle = _style;
  if (isNewText) {
    // Scales and warps are indexed by character and would land on the wrong letters of another
    // text. A mere change of style keeps them.
    _characterScales.clear();
    _characterWarps.clear();
  }
  Repaint();
  // The events come last, when the old shape is gone, so a handler that measures or reads the text
  // gets the new one.
  PreferredSizeChanged().Raise(*this);
  if (isNewText) TextChanged.Raise();
}

Text::Shaped& Text::Shape() const {
  if (_shaped) return *_shaped;
  Markup markup = _style.IsRich ? Markup::Parse(GetText(), _style.Size) : Markup::Plain(GetText());
  std::vector<SpanLook> spans;
  // One look for each span, in the same order, as glyphs index both lists by their span. This has
  // to happen before the markup is moved away. A span without a colour gets no ink, and painting
  // then takes the graphic's own.
  for (const auto& [start, style] : markup.Spans) {
    spans.push_back({style.Color.empty() ? std::nullopt : Theme::Current().FindColor(style.Color),
                     Sprite::Find(style.Picture)});
  }
  _shapedStyle = _style;
  _shaped =
      Shaped{Typesetter(std::move(markup), Font::Named(_style.Face.Name), _style.LetterSpacing),
             std::move(spans)};
  return *_shaped;
}

// The order of the alignment enumerators matters: 0, 1 and 2 are halved into 0, 0.5 and 1.
TextFrame Text::FrameFor(Vec2 size) const {
  const auto bound = [](float side) { return side > 0 ? side : TextFrame::kUnbounded; };
  return {
      .Box = {bound(size.x), bound(size.y)},
      .Alignment = Vec2{static_cast<int>(_style.Align), static_cast<int>(_style.Vertical)} / 2.0f,
      .Size = _style.Size,
      .MinSize = _style.MinSize,
      .LineHeight = _style.LineHeight,
      .Wraps = _style.Wraps,
      .Overflow = _style.Overflow};
}

Vec2 Text::TopLeft() const { return GetTransform().LocalRect().PointAt({0, 1}); }

// Pens are measured from this corner with y up, so lines further down have lower y.
Rect Text::BoundsOf(const PlacedGlyph& glyph) const {
  return Rect::FromSize(TopLeft() + glyph.Pen - Vec2{0, kDescent * glyph.Size},
                        {glyph.Advance, glyph.Size});
}

Rect Text::PaintBounds() const {
  // Text that spills can leave the rectangle on either side, depending on its alignment. Growing
  // it by the larger extent covers each case without working out which.
  return GetTransform().LocalRect().Expanded(std::max(Typeset().Extent.x, Typeset().Extent.y));
}

void Text::Paint(Painter& painter) {
  // Back to front, so that the letters cover the outline and the outline covers the shadow. The
  // shadow is as wide as the outlined letters, and an offset of zero turns it off.
  if (_shadow != Vec2{0}) PaintCoat(painter, {_shadowColor, _outline, _shadow});
  if (_outline > 0) PaintCoat(painter, {_outlineColor, _outline});
  PaintCoat(painter, {});
}

void Text::PaintCoat(Painter& painter, const Coat& coat) const {
  const TextLayout& layout = Typeset();
  const Shaped& shaped = Shape();
  const Vec2 origin = TopLeft() + coat.Offset;
  const Pixel white = painter.Ink(Color::White().WithAlpha(Alpha()));
  // The outline shrinks along with the text: a width of 4 set at size 40 becomes 3 when the layout
  // ends up at 30.
  GlyphPainter glyphs(painter, coat.Outline * layout.Size / _style.Size);
  int span = -1;
  Pixel ink{};
  for (const PlacedGlyph& glyph : layout.Glyphs) {
    const SpanStyle& style = shaped.Setter.Source().Spans[glyph.Span].Style;
    const SpanLook& look = shaped.Spans[glyph.Span];
    // The ink is worked out once for a run of glyphs of one span. Starting from -1 makes the first
    // glyph count as a change.
    if (std::exchange(span, glyph.Span) != glyph.Span) {
      const std::optional<Color>& own = coat.Ink ? coat.Ink : look.Ink;
      ink = painter.Ink(own ? own->WithAlpha(own->A * Alpha()) : GetColor());
    }
    const Vec2 pen = origin + glyph.Pen;
    const Vec2 scale = _characterScales.empty() ? Vec2{1} : _characterScales[glyph.Character];
    const bool isPicture = glyph.Face ? glyph.Face->IsColored() : glyph.Code == kPictureCharacter;
    // Coloured glyphs and pictures get no shadow or outline, since those coats fill with a single
    // ink.
    if (isPicture && coat.Ink) continue;

    if (glyph.Face) {
      // There may be fewer warps than characters; those beyond the end are painted unwarped.
      const bool isWarped = std::cmp_less(glyph.Character, _characterWarps.size());
      glyphs.Paint(glyph, pen, isPicture ? white : ink, scale, style.IsItalic,
                   isWarped ? &_characterWarps[glyph.Character] : nullptr);
    } else if (isPicture && look.Picture) {
      // The longer side becomes 1.1 times the glyph's size and the proportions stay: a 200 by 100
      // picture at size 40 is painted 44 by 22.
      const Vec2 size =
          look.Picture.Size() *
          (kPictureSize * glyph.Size / std::max(look.Picture.Size().x, look.Picture.Size().y));
      const Rect area = painter.Snapped(Rect::FromCenter(BoundsOf(glyph).Center(), size * scale));
      // The region is asked for without the character's scale, so animating that scale does not
      // request a different size at each step.
      const AtlasRegion& region = painter.RegionOf(look.Picture, size);
      if (!region.Page || area.IsEmpty()) continue;
      painter.UsePicture(region, area);
      painter.Fill(area, look.Picture.Name().starts_with("icon:") ? ink : white);
    }
    // The line is laid piece by piece, one for each advance, in the last coat only. At size 40 it
    // runs from 4.4 to 6.8 below the baseline, whatever the character's scale or warp.
    if (style.IsUnderlined && !coat.Ink && glyph.Advance > 0 && !IsTrailingSpace(layout, glyph)) {
      painter.UsePlain();
      painter.Fill(painter.Snapped(Rect::FromSize(
                       pen - Vec2{0, (kUnderlineDrop + kUnderlineWidth) * glyph.Size},
                       {glyph.Advance, kUnderlineWidth * glyph.Size})),
                   ink);
    }
  }
}

}  // namespace tessary
