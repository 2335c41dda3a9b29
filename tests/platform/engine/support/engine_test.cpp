/*
 * Readies the engine and a screen of default size for each test, then shows templates on one
 * shared canvas, running a frame so that they are in place on return.
 */
#include "platform/engine/support/engine_test.h"

#include "platform/engine/draw/canvas.h"
#include "platform/engine/draw/screen.h"
#include "platform/engine/engine.h"

namespace tessary {

EngineTest::EngineTest() {
  EquipWorld();
  Screen::Resize(Screen::kDefaultSize);
}

SceneObject& EngineTest::RootCanvas() {
  if (!_canvas) _canvas = SceneObject::Create("Canvas").AddComponent<Canvas>().Object();
  return *_canvas;
}

SceneObject& EngineTest::Show(std::string_view key) {
  SceneObject& instance = assets.Instantiate(key, &RootCanvas());
  Advance(0s);
  return instance;
}

}  // namespace tessary
