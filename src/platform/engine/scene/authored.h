// The base of everything that an asset file can make by name: components, configuration assets,
// and nested things of several kinds, such as actions.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "platform/core/lifetime/owner.h"

namespace tessary {

class Fields;

class Authored : public Owner {
 public:
  using Maker = std::unique_ptr<Authored> (*)();

  // Lists the fields that files set, clones copy and clips drive. An override calls its base's.
  virtual void Describe(Fields&) {}

  // Called on each component and asset of a file once that is read and its references are set; a
  // component is then still the dormant original. Throwing rejects the file, with the line.
  virtual void Validate() {}

  // The name of the class, without its namespaces.
  const std::string& TypeName() const;

  template <class T>
  static std::unique_ptr<Authored> Make() {
    std::unique_ptr<Authored> made = std::make_unique<T>();
    made->_maker = &Make<T>;
    return made;
  }
  // A fresh object of the same class, if this one came from Make.
  std::unique_ptr<Authored> MakeAnother() const { return _maker ? _maker() : nullptr; }

 private:
  Maker _maker = nullptr;
};

const std::string& ShortTypeName(const std::type_info& type);

}  // namespace tessary
