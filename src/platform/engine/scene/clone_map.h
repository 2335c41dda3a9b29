// The counterparts made by one cloning, and the copying of fields from original to counterpart.
#pragma once

#include <unordered_map>

#include "platform/engine/assets/engine_fields.h"

namespace tessary {

class CloneMap {
 public:
  void Add(const Owner& original, Owner& copy) { _copies.emplace(&original, &copy); }

  // Nested objects are copied and assets shared. A reference to an original gets its counterpart.
  void CopyFields(Authored& from, Authored& to) const;

 private:
  void CopyMembers(const Fields& from, const Fields& to) const;
  void CopyValue(const ValueType& type, void* from, void* to) const;
  void CopyLink(const ValueType& type, const LinkType& link, void* from, void* to) const;

  std::unordered_map<const Owner*, Owner*> _copies;
};

}  // namespace tessary
