// The base of tests that run tasks: a main loop in virtual time, and the log captured.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/async/main_loop.h"
#include "platform/core/async/task.h"
#include "platform/core/log/log.h"

namespace tessary {

class LoopTest : public testing::Test {
 protected:
  // Prints the captured log if the test failed.
  ~LoopTest() override;

  // Runs frames until `condition` holds; false if it does not within `limit` of virtual time.
  bool RunUntil(const std::function<bool()>& condition, Seconds limit = 60s);

  // Runs frames until `task` is done and gives its result, or throws its failure.
  template <class T>
  T Await(const Task<T>& task, Seconds limit = 60s) {
    RunUntil([&] { return task.IsDone(); }, limit);
    return task.Result();
  }

  LogCapture log;
  MainLoop loop;
  // For the test's own subscriptions and tasks.
  Owner owner;
};

}  // namespace tessary
