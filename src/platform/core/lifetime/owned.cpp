/*
 * Lets an object go in a fixed order: Dispose while it is still whole, then the end of its
 * lifetime, then its memory at the end of the frame, or on return if no loop runs.
 */
#include "platform/core/lifetime/owned.h"

#include "platform/core/async/main_loop.h"
#include "platform/core/log/log.h"

namespace tessary::detail {

void Retire(std::shared_ptr<const void> memory, IDisposable* disposable, Owner* owner) {
  try {
    if (disposable) disposable->Dispose();
  } catch (...) {
    Log::Exception("Dispose failed", std::current_exception());
  }
  if (owner) owner->EndLifetime();
  if (MainLoop* loop = MainLoop::TryCurrent()) loop->FreeAtEndOfFrame(std::move(memory));
}

}  // namespace tessary::detail
