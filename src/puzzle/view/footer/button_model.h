// What a button of the puzzle shows and does. Views are given it as const, and follow its changes.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/core/data/fields.h"
#include "platform/core/events/event.h"
#include "platform/core/lifetime/owner.h"
#include "platform/engine/draw/sprite.h"
#include "platform/engine/text/text.h"

namespace tessary::puzzle {

// A look that replaces the view's own: the button's background picture and its label's font. What
// is missing leaves the button's own.
struct VisualComponents {
  Sprite BackgroundSprite;
  std::optional<FontName> FontAsset;

  void Describe(Fields& f) { f("BackgroundSprite", BackgroundSprite)("FontAsset", FontAsset); }
};

class ButtonModel : public Owner {
 public:
  explicit ButtonModel(std::function<void()> onClick) : OnClick(std::move(onClick)) {}

  bool Interactable() const { return _interactable; }
  // Showing and hiding the button is up to whoever owns its view.
  bool Visible() const { return _visible; }
  // An empty one leaves the view's label alone.
  const std::string& Text() const { return _text; }
  const std::optional<VisualComponents>& VisualOverrides() const { return _visualOverrides; }

  void SetInteractable(bool interactable) { Set(_interactable, interactable); }
  void SetVisible(bool visible) { Set(_visible, visible); }
  void SetText(std::string text) { Set(_text, std::move(text)); }
  void SetVisualOverrides(const VisualComponents& look) { Set(_visualOverrides, look); }

  const std::function<void()> OnClick;
  mutable Event<> OnUpdated;

 protected:
  template <class Field, class Value>
  void Set(Field& field, Value&& value) {
    field = std::forward<Value>(value);
    OnUpdated.Raise();
  }

 private:
  bool _interactable = true;
  bool _visible = true;
  std::string _text;
  std::optional<VisualComponents> _visualOverrides;
};

}  // namespace tessary::puzzle
