/*
 * Loads animation clips from text and fields, checks them, and tells their length. Keys are parsed
 * and checked for order as they are read; OnLoaded then checks the tracks and sorts the calls, on
 * which Length relies. Playing is left to BoundClip.
 */
#include "platform/engine/animation/animation_clip.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "platform/engine/animation/bound_clip.h"
#include "platform/engine/assets/engine_fields.h"

namespace tessary {
namespace {

ClipKey ParseKey(const std::string& text) {
  std::istringstream stream(text);
  // Keeps the decimal point a point whatever the program's locale.
  stream.imbue(std::locale::classic());
  double time = 0;
  char colon = 0;
  stream >> time >> colon;
  std::vector<std::string> words{std::istream_iterator<std::string>(stream), {}};
  if (colon != ':' || words.empty() || time < 0) {
    throw std::invalid_argument(fmt::format("'{}' is not a key (time: value [ease])", text));
  }
  // The last word is an ease only if another word stands before it and it names one; otherwise it
  // belongs to the value. "0.5: 1 2" has the value "1 2" and no ease.
  const auto ease = words.size() > 1 ? ParseEnum<Ease>(words.back()) : std::nullopt;
  if (ease) words.pop_back();
  return {Seconds(time), fmt::to_string(fmt::join(words, " ")), ease};
}

}  // namespace

ClipKeys ClipKeys::Parse(std::string_view text) {
  ClipKeys keys;
  std::istringstream stream{std::string(text)};
  // Skipping white space first lets the text end in a semicolon without yielding an empty key.
  for (std::string key; std::getline(stream >> std::ws, key, ';');) {
    keys.All.push_back(ParseKey(key));
  }
  // Equal times pass, so two keys may share a moment.
  if (!std::ranges::is_sorted(keys.All, {}, &ClipKey::Time)) {
    throw std::invalid_argument("the keys are not in order of time");
  }
  return keys;
}

void ClipTrack::Describe(Fields& f) {
  f("Object", Object)("Field", Field)("Keys", Keys)("Ease", DefaultEase)("Relative", Relative);
}

void ClipCall::Describe(Fields& f) {
  f("Time", Time)("Object", Object)("Method", Method)("Argument", Argument);
}

void AnimationClip::Describe(Fields& f) {
  f("Loop", Loop)("Length", _length)("Tracks", Tracks)("Calls", Calls);
}

void AnimationClip::OnLoaded() {
  for (const ClipTrack& track : Tracks) {
    if (track.Field.empty() || track.Keys.All.empty()) {
      throw std::invalid_argument("a track needs a Field and Keys");
    }
  }
  // Stable, so calls at the same time keep their written order.
  std::ranges::stable_sort(Calls, {}, &ClipCall::Time);
}

Seconds AnimationClip::Length() const {
  // The set length is only a minimum: with 1 s set, a last key at 1.5 s and a last call at 2 s,
  // the clip lasts 2 s.
  Seconds length = Calls.empty() ? _length : std::max(_length, Calls.back().Time);
  for (const ClipTrack& track : Tracks) {
    if (!track.Keys.All.empty()) length = std::max(length, track.Keys.All.back().Time);
  }
  return length;
}

void AnimationClip::Sample(SceneObject& root, Seconds time) const {
  // Binds anew for this one sample and keeps nothing in the clip.
  BoundClip(*this, root).Sample(time);
}

}  // namespace tessary
