/*
 * Copies the described fields of one object into another of the same class. Values are handled by
 * kind, recursing through lists, maps and nested structures. Links are redirected, shared or
 * cloned, using the counterparts registered through Add, which must therefore be complete before
 * fields are copied.
 */
#include "platform/engine/scene/clone_map.h"

#include "platform/engine/assets/asset.h"

namespace tessary {

void CloneMap::CopyFields(Authored& from, Authored& to) const {
  Fields source, target;
  from.Describe(source);
  to.Describe(target);
  CopyMembers(source, target);
}

void CloneMap::CopyMembers(const Fields& from, const Fields& to) const {
  auto target = to.begin();
  // Fields are paired by position, so both sides must describe the same ones in the same order.
  for (auto source = from.begin(); source != from.end() && target != to.end(); ++source, ++target) {
    if (source->Options & kNotRead) continue;
    CopyValue(source->Value.Type(), source->Value.Address(), target->Value.Address());
    target->Value.Commit();
  }
}

void CloneMap::CopyValue(const ValueType& type, void* from, void* to) const {
  if (const LinkType* link = LinkType::Of(type)) {
    CopyLink(type, *link, from, to);
  } else if (type.Kind == ValueKind::List || type.Kind == ValueKind::Optional) {
    const std::size_t size = type.Size(from);
    // Sizing the target first gives each element below a place to be copied into.
    type.Resize(to, size);
    for (std::size_t i = 0; i < size; ++i)
      CopyValue(type.Element(), type.At(from, i), type.At(to, i));
  } else if (type.Kind == ValueKind::Map) {
    // Emptied first, so that keys found only in the target do not survive.
    type.Resize(to, 0);
    for (const auto& [key, value] : ValueRef(type, from).Members()) {
      CopyValue(type.Element(), value.Address(), type.Entry(to, key, true));
    }
  } else if (type.Copy) {
    type.Copy(from, to);
  } else if (type.Describe) {
    Fields source, target;
    type.Describe(from, source);
    type.Describe(to, target);
    CopyMembers(source, target);
    if (type.AfterRead) type.AfterRead(to);
  }
}

void CloneMap::CopyLink(const ValueType& type, const LinkType& link, void* from, void* to) const {
  Owner* target = link.Get(from);
  if (!target) return link.Clear(to);
  if (link.Point) {
    const auto counterpart = _copies.find(target);
    // A target without a counterpart lies outside the cloning, and the copy points at the same
    // object.
    return link.Point(to, counterpart == _copies.end() ? *target : *counterpart->second);
  }
  auto& original = static_cast<Authored&>(*target);
  const bool isShared = link.Share && dynamic_cast<Asset*>(target);
  // MakeAnother gives null for an object that did not come from Make; the link is then copied as
  // it is, like a shared asset.
  if (std::unique_ptr<Authored> copy = isShared ? nullptr : original.MakeAnother()) {
    CopyFields(original, *copy);
    link.Hold(to, std::move(copy));
  } else if (type.Copy) {
    type.Copy(from, to);
  }
}

}  // namespace tessary
