// Lets clips call a component's methods by name:
//
//   void Giftbox::DescribeMethods(ClipMethods& methods) {
//     methods("OnOpenedTrigger", [this] { OnOpened.Raise(); });
//   }
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace tessary {

// One call on its way: the method of its name runs as it is listed.
class ClipMethods {
 public:
  ClipMethods(std::string_view wanted, const std::string& argument)
      : _wanted(wanted), _argument(argument) {}

  // `method` takes the call's argument text, or nothing.
  template <class Method>
  ClipMethods& operator()(std::string_view name, Method method) {
    if (name != _wanted) return *this;
    _found = true;
    if constexpr (std::is_invocable_v<Method>) {
      method();
    } else {
      method(_argument);
    }
    return *this;
  }

  bool WasFound() const { return _found; }

 private:
  std::string_view _wanted;
  const std::string& _argument;
  bool _found = false;
};

class IClipCallable {
 public:
  virtual ~IClipCallable() = default;
  virtual void DescribeMethods(ClipMethods& methods) = 0;
};

}  // namespace tessary
