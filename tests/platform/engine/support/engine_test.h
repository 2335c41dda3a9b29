// The base of tests that look at screens and touch them: a headless engine in this process, played
// with the operations of Player. Register your room's types in the fixture's constructor.
#pragma once

#include "platform/engine/support/player.h"
#include "platform/engine/support/world_test.h"

namespace tessary {

class EngineTest : public WorldTest, public Player {
 protected:
  EngineTest();

  // A canvas that covers the screen, made on first use.
  SceneObject& RootCanvas();
  // Instantiates a template on that canvas and runs a frame.
  SceneObject& Show(std::string_view key);

 private:
  Handle<SceneObject> _canvas;
};

}  // namespace tessary
