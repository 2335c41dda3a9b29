/*
 * Prints the captured log when a test fails, and runs frames for tests that wait on a condition.
 */
#include "platform/core/support/loop_test.h"

#include <iostream>

namespace tessary {

LoopTest::~LoopTest() {
  if (!HasFailure()) return;
  for (const auto& line : log.Warnings()) std::cerr << "logged warning: " << line << '\n';
  for (const auto& line : log.Errors()) std::cerr << "logged error: " << line << '\n';
}

bool LoopTest::RunUntil(const std::function<bool()>& condition, Seconds limit) {
  const Seconds end = loop.RealTime() + limit;
  // The condition is tested before the limit, so one that already holds runs no frame.
  while (!condition()) {
    if (loop.RealTime() >= end) return false;
    loop.RunFrame();
  }
  return true;
}

}  // namespace tessary
