// An authored pair of limits.
#pragma once

#include "platform/core/data/fields.h"

namespace tessary {

struct FloatRange {
  float Min = 0;
  float Max = 0;

  void Describe(Fields& f) { f("Min", Min)("Max", Max); }
};

}  // namespace tessary
