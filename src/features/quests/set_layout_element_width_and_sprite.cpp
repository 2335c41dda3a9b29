#include "features/quests/set_layout_element_width_and_sprite.h"

#include <map>
#include <optional>

namespace tessary::quests {
namespace {

// Shared by every node of the action, as the tabs of one row each have their own node. An element
// that is gone is forgotten, so that a new one made where it lay does not take its width.
struct WidthState {
  struct Entry {
    Handle<LayoutElement> Element;
    std::optional<float> OriginalWidth;
    Handle<Image> ExpandedImage;
  };

  Handle<LayoutElement> CurrentlyExpanded;
  std::map<const LayoutElement*, Entry> Entries;

  Entry& Of(LayoutElement& element) {
    std::erase_if(Entries, [](const auto& entry) { return !entry.second.Element; });
    Entry& entry = Entries[&element];
    entry.Element = element;
    return entry;
  }
};

WidthState& State() {
  static WidthState state;
  return state;
}

float PreferredWidth(const LayoutElement& element) {
  return element.Along(Orientation::Horizontal).Preferred.value_or(0);
}

}  // namespace

void SetLayoutElementWidthAndSprite::Describe(Fields& f) {
  ActionBase::Describe(f);
  f("TargetWidth", _targetWidth)("ExpandedSprite", _expandedSprite);
  f("CollapsedSprite", _collapsedSprite)("Image", _image)("LayoutElement", _layoutElement);
}

Task<> SetLayoutElementWidthAndSprite::Execute(quenby::Context) {
  if (!_layoutElement) co_return;
  WidthState& state = State();
  LayoutElement& element = *_layoutElement;
  WidthState::Entry& entry = state.Of(element);
  if (!entry.OriginalWidth) entry.OriginalWidth = PreferredWidth(element);
  if (_image) {
    _image->SetSprite(_expandedSprite);
    entry.ExpandedImage = _image;
  }
  if (const Handle<LayoutElement> previous = state.CurrentlyExpanded;
      previous && &*previous != &element) {
    WidthState::Entry& before = state.Of(*previous);
    if (before.OriginalWidth) {
      if (before.ExpandedImage && _collapsedSprite)
        before.ExpandedImage->SetSprite(_collapsedSprite);
      before.ExpandedImage = {};
      AnimateWidth(*previous, *before.OriginalWidth).Forget();
    }
  }
  state.CurrentlyExpanded = element;
  co_await AnimateWidth(element, _targetWidth);
}

Task<> SetLayoutElementWidthAndSprite::AnimateWidth(LayoutElement& layoutElement,
                                                    float targetWidth) {
  // Only the width is tweened on the element itself.
  Tween::KillAll(layoutElement);
  const Handle<LayoutElement> element(layoutElement);
  const Tween tween = Tween::To(
                          layoutElement, [element] { return PreferredWidth(*element); },
                          [element](float width) {
                            LayoutElement::Wish wish = element->Along(Orientation::Horizontal);
                            wish.Preferred = width;
                            element->Set(Orientation::Horizontal, wish);
                          },
                          targetWidth, kWidthAnimationDuration)
                          .With(Ease::OutSine);
  // One that a newer tween replaces is killed, which ends the wait as well.
  return tween.Finished();
}

}  // namespace tessary::quests
