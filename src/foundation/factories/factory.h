// Hands out objects by key and takes them back.
#pragma once

#include <string_view>

#include "foundation/scopes/prewarmable.h"

namespace tessary {

template <class TObject, class TParameters = void>
class IFactory;

template <class TObject>
class IFactory<TObject> : public IPrewarmable {
 public:
  // Without a key, the factory's first.
  virtual Handle<TObject> Create(std::string_view key = {}) = 0;
  // Empties the handle. Every Create needs one, even if its object is gone by then.
  virtual void Release(Handle<TObject>& object) = 0;
  virtual bool IsNotEmpty() const = 0;
};

template <class TObject, class TParameters>
class IFactory : public IFactory<TObject> {
 public:
  using IFactory<TObject>::Create;
  virtual Handle<TObject> Create(std::string_view key, const TParameters& parameters) = 0;
};

}  // namespace tessary
