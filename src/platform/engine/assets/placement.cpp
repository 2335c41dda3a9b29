/*
 * Translates placement attributes into anchors, pivot, size delta and position on a RectTransform.
 * Anchor, Size and Pivot are kept as optionals, so that one left out can be told from one written.
 * Each axis is then settled by itself, as either a fixed extent at one anchor or a stretch between
 * two. The transform's values are all set each time, with defaults for what is missing.
 */
#include "platform/engine/assets/placement.h"

#include <array>
#include <optional>

#include "platform/engine/assets/value_text.h"

namespace tessary {
namespace {

constexpr std::array<std::string_view, 9> kPointNames{
    "BottomLeft", "Bottom", "BottomRight", "Left", "Center", "Right", "TopLeft", "Top", "TopRight"};

// A name, "x y", or "minX minY maxX maxY".
Rect ParseAnchors(std::string_view text) {
  for (std::size_t i = 0; i < kPointNames.size(); ++i) {
    // Row by row from the bottom: Right has index 5, so 5 % 3 and 5 / 3 give (2, 1), halved to (1,
    // 0.5).
    const Vec2 point = Vec2{i % 3, i / 3} * 0.5f;
    if (text == kPointNames[i]) return {point, point};
  }
  const std::vector<float> n = ValueText::Numbers(text, {2, 4});
  // With two numbers the second point is the first again, as n.size() - 2 is then 0.
  return {{n[0], n[1]}, {n[n.size() - 2], n.back()}};
}

// An extent is missing where the object stretches.
using Extents = std::array<std::optional<float>, 2>;

Extents ParseSize(std::string_view text) {
  const auto words = ValueText::Split(text, " ,");
  if (words.empty() || words.size() > 2) throw AssetError("expected a width and a height");
  const auto extent = [](std::string_view word) -> std::optional<float> {
    if (word == "*") return std::nullopt;
    return ValueText::Numbers(word, {1})[0];
  };
  // A single word is both first and last, so "40" means 40 by 40.
  return {extent(words.front()), extent(words.back())};
}

Vec3 ParsePosition(std::string_view text) {
  const std::vector<float> n = ValueText::Numbers(text, {2, 3});
  return {n[0], n[1], n.size() == 3 ? n[2] : 0};
}

template <class T>
T ParseField(std::string_view text) {
  T value{};
  ValueRef::To(value).Parse(text);
  return value;
}

template <class T>
std::optional<T> Read(const AssetElement& from, std::string_view name,
                      T (*parse)(std::string_view)) {
  std::optional<T> value;
  if (const AssetAttribute* attribute = from.Find(name)) {
    attribute->Blame([&] { value = parse(attribute->Value); });
  }
  return value;
}

}  // namespace

void ApplyPlacement(const AssetElement& attributes, RectTransform& transform) {
  const auto givenAnchors = Read(attributes, "Anchor", ParseAnchors);
  const auto givenSize = Read(attributes, "Size", ParseSize);
  const auto givenPivot = Read(attributes, "Pivot", ParseAnchors);
  const Insets margin = Read(attributes, "Margin", ParseField<Insets>).value_or(Insets{});
  const Vec2 before{margin.Left, margin.Bottom};
  const Vec2 after{margin.Right, margin.Top};

  Rect anchors = givenAnchors.value_or(Rect{Vec2{0.5f}, Vec2{0.5f}});
  Vec3 position = Read(attributes, "Position", ParsePosition).value_or(Vec3{0});
  Vec2 pivot{0}, sizeDelta{0};
  for (int axis = 0; axis < 2; ++axis) {
    std::optional<float> extent = givenSize ? (*givenSize)[axis] : std::nullopt;
    const bool spans = anchors.Min[axis] != anchors.Max[axis];
    // A point anchor without a Size means an object of no extent; without this line it would fall
    // to the branch that stretches.
    if (givenAnchors && !givenSize && !spans) extent = 0;

    if (extent) {
      // Center() is read before either end is overwritten, so anchors 0 and 1 with a fixed extent
      // become 0.5. The pivot follows the anchor, so an object at anchor 1 grows inwards.
      const float anchor = anchors.Min[axis] = anchors.Max[axis] = anchors.Center()[axis];
      pivot[axis] = givenPivot ? givenPivot->Min[axis] : anchor;
      sizeDelta[axis] = *extent;
      // Margins of 10 before and 30 after shift by 10 at anchor 0, by -30 at anchor 1 and by -10
      // halfway.
      position[axis] += Lerp(before[axis], -after[axis], anchor);
    } else {
      if (!spans) std::tie(anchors.Min[axis], anchors.Max[axis]) = std::pair{0.0f, 1.0f};
      pivot[axis] = givenPivot ? givenPivot->Min[axis] : 0.5f;
      sizeDelta[axis] = -before[axis] - after[axis];
      position[axis] += Lerp(before[axis], -after[axis], pivot[axis]);
    }
  }

  transform.SetAnchors(anchors.Min, anchors.Max);
  transform.SetPivot(pivot);
  transform.SetSizeDelta(sizeDelta);
  // Only the depth counts here; x and y come from the anchored position, which is set afterwards
  // so that these zeros do not stand.
  transform.SetLocalPosition(Vec3{0, 0, position.z});
  transform.SetAnchoredPosition(Vec2{position});
  transform.SetLocalRotation(Read(attributes, "Rotation", ParseField<float>).value_or(0));
  transform.SetLocalScale(Read(attributes, "Scale", ParseField<Vec2>).value_or(Vec2{1}));
}

}  // namespace tessary
