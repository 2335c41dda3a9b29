// The screens of the desktop advert network: a test advert over everything, and a test banner at
// the foot of the screen. Both say plainly that they are tests.
#pragma once

#include "platform/engine/scene/component.h"
#include "platform/services/adverts/desktop_ad_network.h"

namespace tessary {

class Button;
class Image;
class Text;

class TestAdvertView final : public Component {
 public:
  // Whether it was watched to the end.
  Task<bool> Play(SdkAdKind kind, Seconds length);

  void Describe(Fields& f) override;

 private:
  Handle<Text> _kind, _countdown;
  Handle<Image> _progress;
  Handle<Button> _close;
};

// The desktop network's debugger: a row for each ad unit with its kind, its load state and its last
// error, and whether the network has started.
class MediationDebuggerView final : public Component {
 public:
  // Ends when it is closed.
  Task<> Show(std::vector<SdkAdUnitState> units, bool initialized);

  void Describe(Fields& f) override;

 private:
  Handle<Text> _network;
  Handle<SceneObject> _rows;
  Handle<SceneObject> _rowTemplate;
  Handle<SceneObject> _empty;
  Handle<Button> _close;
};

class TestAdvertScreen final : public ITestAdvertScreen, public Owner {
 public:
  Task<bool> Play(SdkAdKind kind, Seconds length) override;
  Task<> ShowDebugger(std::vector<SdkAdUnitState> units, bool initialized) override;
};

class TestBannerStrip final : public ITestBannerStrip, public Owner {
 public:
  void SetVisible(bool visible) override;
  float Height() const override;

 private:
  Handle<SceneObject> _strip;
};

}  // namespace tessary
