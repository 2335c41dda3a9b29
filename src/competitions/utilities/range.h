// A closed range over an ordered type, both ends inclusive.
#pragma once

#include <stdexcept>

namespace tessary::competitions {

template <class T>
class Range {
 public:
  Range(T start, T end) : _start(start), _end(end) {
    if (end < start)
      throw std::invalid_argument("The value of start is greater than the end value.");
  }
  const T& Start() const { return _start; }
  const T& End() const { return _end; }
  bool IsInRange(const T& value) const { return !(value < _start) && !(_end < value); }

 private:
  T _start;
  T _end;
};

}  // namespace tessary::competitions
