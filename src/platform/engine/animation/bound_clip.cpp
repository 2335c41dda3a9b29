/*
 * Ties the names in a clip to live fields and writes sampled values into them. The constructor
 * finds the object and field of each track and, where the field can be blended, turns its keys
 * into numbers. Sample then picks the keys on either side of the time and writes the eased value
 * between them, or the text of the key last reached. Calls are looked up anew each time they are
 * made. A failure in one track or call is reported and leaves the others running.
 */
#include "platform/engine/animation/bound_clip.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "platform/core/log/log.h"
#include "platform/engine/animation/clip_methods.h"
#include "platform/engine/assets/engine_fields.h"
#include "platform/engine/assets/theme.h"
#include "platform/engine/draw/canvas_group.h"
#include "platform/engine/draw/graphic.h"

namespace tessary {
namespace {

SceneObject& FindObject(SceneObject& root, const std::string& name) {
  // An empty name is the root itself. Where both lookups would match, Find's result is used.
  if (name.empty()) return root;
  SceneObject* found = root.Find(name);
  if (!found) found = root.FindDescendant(name);
  if (!found) throw std::invalid_argument(fmt::format("there is no object '{}'", name));
  return *found;
}

// The fields that a track names without a component.
void DescribeObject(SceneObject& object, Fields& f) {
  // The accessors below refer to this transform and object, so the fields must not be used once
  // the object is gone.
  RectTransform& t = object.GetTransform();
  const auto vector = [&](auto get, auto set, auto whole, auto x, auto y) {
    f.Property(whole, get, set);
    // Setting one axis reads the other at that moment, so that separate tracks for "X" and "Y" do
    // not undo each other.
    f.Property(x, [=] { return get().x; }, [=](float value) { set(Vec2{value, get().y}); });
    f.Property(y, [=] { return get().y; }, [=](float value) { set(Vec2{get().x, value}); });
  };
  vector([&t] { return t.AnchoredPosition(); }, [&t](Vec2 v) { t.SetAnchoredPosition(v); },
         "Position", "X", "Y");
  vector([&t] { return t.LocalScale(); }, [&t](Vec2 v) { t.SetLocalScale(v); }, "Scale", "ScaleX",
         "ScaleY");
  vector([&t] { return t.Size(); }, [&t](Vec2 v) { t.SetSize(v); }, "Size", "Width", "Height");
  f.Property(
      "Rotation", [&t] { return t.LocalRotation(); }, [&t](float v) { t.SetLocalRotation(v); });
  f.Property(
      "Active", [&object] { return object.IsActiveSelf(); },
      [&object](bool v) { object.SetActive(v); });

  const auto alpha = [&f](auto holder) {
    f.Property("Alpha", [=] { return holder->Alpha(); }, [=](float v) { holder->SetAlpha(v); });
  };
  const Handle<Graphic> graphic = object.GetComponent<Graphic>();
  // A canvas group takes "Alpha" before a graphic does. With neither, the field is not listed and
  // a track that names it fails to bind.
  if (const Handle<CanvasGroup> group = object.GetComponent<CanvasGroup>()) {
    alpha(group);
  } else if (graphic) {
    alpha(graphic);
  }
  if (graphic) {
    f.Property(
        "Color", [=] { return graphic->GetColor(); }, [=](Color v) { graphic->SetColor(v); });
  }
}

Component& FindComponent(const SceneObject& object, std::string_view type) {
  const auto found = std::ranges::find(object.Components(), type, &Component::TypeName);
  if (found != object.Components().end()) return **found;
  throw std::invalid_argument(fmt::format("'{}' has no {}", object.Name(), type));
}

// How many numbers a value is blended as; 0 for one that cannot be.
int DimensionsOf(const ValueRef& value) {
  // Integers are blended like real numbers. Kinds that give 0 step from key to key instead.
  if (value.Kind() == ValueKind::Real || value.Kind() == ValueKind::Integer) return 1;
  return value.Is<Vec2>() ? 2 : value.Is<Vec3>() ? 3 : value.Is<Color>() ? 4 : 0;
}

Vec4 ToNumbers(Color color) { return {color.R, color.G, color.B, color.A}; }

Vec4 ReadNumbers(const ValueRef& value) {
  if (const auto* v = value.As<Vec2>()) return {*v, 0, 0};
  if (const auto* v = value.As<Vec3>()) return {*v, 0};
  if (const auto* color = value.As<Color>()) return ToNumbers(*color);
  return Vec4{static_cast<float>(value.GetNumber())};
}

void WriteNumbers(const ValueRef& value, Vec4 n) {
  if (value.Is<Vec2>()) return value.Set(Vec2{n});
  if (value.Is<Vec3>()) return value.Set(Vec3{n});
  if (value.Is<Color>()) return value.Set(Color{n.r, n.g, n.b, n.a});
  value.SetNumber(n.x);
}

// A single number stands for all the axes.
Vec4 ParseNumbers(const ValueRef& like, std::string text) {
  // The name is resolved when the clip is bound, so a later change of the theme does not reach
  // keys that are already numbers.
  if (like.Is<Color>()) return ToNumbers(Theme::Current().GetColor(text));
  std::ranges::replace(text, ',', ' ');
  std::istringstream stream(text);
  stream.imbue(std::locale::classic());
  Vec4 numbers{0};
  int count = 0;
  while (count < DimensionsOf(like) && !stream.eof() && stream >> numbers[count]) ++count;
  // Text left over is an error too: a third number for a Vec2 leaves the stream short of its end.
  if (count == 0 || !stream.eof()) {
    throw std::invalid_argument(fmt::format("'{}' does not fit the field", text));
  }
  // "1.2" scales both axes of a Vec2 by 1.2. Two numbers for a Vec3 leave z at 0.
  return count == 1 ? Vec4{numbers.x} : numbers;
}

}  // namespace

BoundClip::Track::Track(const ClipTrack& authored, SceneObject& object) : Authored(&authored) {
  const std::string_view field = authored.Field;
  // Split at the first dot; whatever follows it, further dots included, goes to the component's
  // own lookup.
  if (const auto dot = field.find('.'); dot != std::string_view::npos) {
    Holder = FindComponent(object, field.substr(0, dot));
    Value = ValueRef::To(*Holder).Find(field.substr(dot + 1));
  } else {
    // The transform is the holder for names without a component, "Color" and "Alpha" included.
    // Sample skips the track once this handle is empty.
    Holder = object.GetTransform();
    Fields fields;
    DescribeObject(object, fields);
    if (const Field* found = fields.Find(field)) Value = found->Value;
  }
  if (!Value) throw std::invalid_argument("there is no such field");
  // `Numbers` stays empty, which tells Sample to parse the text of the keys.
  if (DimensionsOf(Value) == 0) return;

  // The base is read once, at binding. Relative keys of 0 and 10 on a field that is then at 5
  // become 5 and 15, whatever the field does later.
  const Vec4 base = authored.Relative ? ReadNumbers(Value) : Vec4{0};
  for (const ClipKey& key : authored.Keys.All)
    Numbers.push_back(base + ParseNumbers(Value, key.Value));
}

void BoundClip::Track::Sample(Seconds time) {
  const auto& keys = Authored->Keys.All;
  if (!Holder || keys.empty()) return;
  // `next` is the first key later than `time`, and `last` the one before it. Ahead of the first
  // key both are 0, which holds the first value; behind the last key `next` is the size, which
  // holds the last.
  const auto next = static_cast<std::size_t>(
      std::ranges::upper_bound(keys, time, {}, &ClipKey::Time) - keys.begin());
  const std::size_t last = next == 0 ? 0 : next - 1;

  if (Numbers.empty()) {
    Value.Parse(keys[last].Value);
  } else if (next == 0 || next == keys.size()) {
    WriteNumbers(Value, Numbers[last]);
  } else {
    const Easing ease = keys[next].Arrival.value_or(Authored->DefaultEase);
    // The divisor is above zero, because `next` is later than `time` and `last` is not. Keys at 0
    // and 0.4 give a share of 0.25 at 0.1.
    const auto share =
        static_cast<float>((time - keys[last].Time) / (keys[next].Time - keys[last].Time));
    WriteNumbers(Value, Lerp(Numbers[last], Numbers[next], ease(share)));
  }
  // Writing the value may run code that destroys the holder, so the handle is tested again.
  if (Holder) Holder->OnFieldsChanged();
}

BoundClip::BoundClip(const AnimationClip& clip, SceneObject& root) : _clip(&clip), _root(root) {
  for (const ClipTrack& track : clip.Tracks) {
    try {
      _tracks.emplace_back(track, FindObject(root, track.Object));
    } catch (...) {
      // The track is not added, and the remaining ones are still bound.
      Report(track.Field, std::current_exception());
    }
  }
}

void BoundClip::Sample(Seconds time) {
  for (Track& track : _tracks) {
    try {
      track.Sample(time);
    } catch (...) {
      // Without its holder the track is skipped from now on, so the failure is logged once and not
      // every frame.
      track.Holder.Reset();
      Report(track.Authored->Field, std::current_exception());
    }
  }
}

void BoundClip::Call(const ClipCall& call) const {
  if (!_root) return;
  try {
    ClipMethods methods(call.Method, call.Argument);
    // Each component that lists the method runs it, not just the first. The root is tested before
    // each, as a method may destroy the object.
    for (auto* callee : FindObject(*_root, call.Object).GetComponents<IClipCallable>()) {
      if (_root) callee->DescribeMethods(methods);
    }
    if (!methods.WasFound()) throw std::invalid_argument("no component has this method");
  } catch (...) {
    Report(call.Method, std::current_exception());
  }
}

void BoundClip::Report(std::string_view what, const std::exception_ptr& failure) const {
  const std::string path = _root ? _root->Path() : "a destroyed object";
  Log::Exception(fmt::format("Clip '{}' on {}, '{}'", _clip->AssetName(), path, what), failure);
}

}  // namespace tessary
