#include "platform/engine/animation/animator.h"
#include "platform/engine/animation/clip_methods.h"
#include "platform/engine/animation/clip_player.h"
#include "platform/engine/animation/motion_types.h"
#include "platform/engine/draw/canvas_group.h"
#include "platform/engine/support/world_test.h"

namespace tessary {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Dial : public Component, public IClipCallable {
 public:
  void Describe(Fields& f) override { f("Level", _level)("Label", Label)("Glow", Glow); }
  void DescribeMethods(ClipMethods& methods) override {
    methods("Note", [this](const std::string& text) { Notes.push_back(text); });
    methods("Vanish", [this] { Object().Destroy(); });
  }
  float Level() const { return _level; }

  std::string Label;
  Color Glow;
  std::vector<std::string> Notes;

 private:
  float _level = 0;
};

class ClipTest : public WorldTest {
 protected:
  ClipTest() {
    RegisterMotionTypes(assets.Types());
    assets.Types().Add<Dial, CanvasGroup>();
  }

  ClipPlayer& PlayerOf(std::string_view clipXml) {
    return Build(fmt::format(R"(
        <Object>
          <Dial/>
          <ClipPlayer><Clip>{}</Clip></ClipPlayer>
          <Object Name="Lid" Position="5 0"><CanvasGroup/></Object>
        </Object>)",
                             clipXml))
        .RequireComponent<ClipPlayer>();
  }
};

TEST_F(ClipTest, DrivesObjectsAndFieldsOfEveryKind) {
  ClipPlayer& player = PlayerOf(R"(
      <AnimationClip>
        <Track Object="Lid" Field="Scale" Keys="0: 0; 1: 2 4 Linear"/>
        <Track Object="Lid" Field="X" Keys="0: 0; 1: 8 InQuad" Relative="true"/>
        <Track Object="Lid" Field="Alpha" Keys="0: 1; 1: 0"/>
        <Track Object="Lid" Field="Active" Keys="0: true; 0.9: false"/>
        <Track Field="Dial.Level" Keys="0.25: 2; 0.75: 4; 2: 9"/>
        <Track Field="Dial.Glow" Keys="0: #000000; 1: #FF0000"/>
        <Track Field="Dial.Label" Keys="0: closed; 0.4: wide open"/>
      </AnimationClip>)");
  const Dial& dial = player.RequireComponent<Dial>();
  const SceneObject& lid = *player.Object().Find("Lid");
  EXPECT_EQ(player.Clip->Length(), 2s);

  player.Clip->Sample(player.Object(), 0s);
  EXPECT_EQ(dial.Level(), 2);
  const Task<> playing = player.Play();
  loop.Advance(0.5s);
  EXPECT_NEAR(lid.GetTransform().LocalScale().y, 2, 1e-3);
  EXPECT_NEAR(lid.GetTransform().LocalPosition().x, 7, 1e-3);
  EXPECT_NEAR(lid.RequireComponent<CanvasGroup>().Alpha(), 0.5, 1e-3);
  EXPECT_NEAR(dial.Level(), 3, 1e-3);
  EXPECT_NEAR(dial.Glow.R, 0.5, 1e-3);
  EXPECT_EQ(dial.Label, "wide open");

  loop.Advance(1.5s);
  EXPECT_TRUE(playing.Succeeded());
  EXPECT_EQ(dial.Level(), 9);
  EXPECT_FALSE(lid.IsActiveSelf());
  player.Play();
  EXPECT_EQ(lid.GetTransform().LocalPosition().x, 5);
  EXPECT_THAT(log.Errors(), ElementsAre());
}

TEST_F(ClipTest, ALoopMakesEveryCallOncePerRoundHoweverLongTheFrames) {
  ClipPlayer& player = PlayerOf(R"(
      <AnimationClip Loop="true">
        <Call Time="1s" Method="Note" Argument="end"/>
        <Call Time="0s" Method="Note" Argument="start"/>
      </AnimationClip>)");
  const Task<> playing = player.Play();
  loop.RunFrame(2.5s);
  EXPECT_THAT(player.RequireComponent<Dial>().Notes,
              ElementsAre("start", "end", "start", "end", "start"));
  player.Object().SetActive(false);
  EXPECT_TRUE(playing.Succeeded());
}

TEST_F(ClipTest, ACallMayDestroyThePlayer) {
  const Task<> playing = PlayerOf(R"(
      <AnimationClip Length="1s">
        <Call Time="0.5s" Method="Vanish"/>
        <Call Time="0.5s" Method="Missing"/>
      </AnimationClip>)")
                             .Play();
  loop.Advance(1s);
  EXPECT_TRUE(playing.IsCanceled());
  EXPECT_THAT(log.Errors(), ElementsAre());
}

TEST_F(ClipTest, WhatDoesNotFitIsReportedAndTheRestPlays) {
  ClipPlayer& player = PlayerOf(R"(
      <AnimationClip>
        <Track Object="Hat" Field="Scale" Keys="0: 1"/>
        <Track Field="Dial.Depth" Keys="0: 1"/>
        <Track Field="Rotation" Keys="0: 1 OutBak"/>
        <Track Field="Dial.Level" Keys="0: 0; 1: 1"/>
        <Call Method="Missing"/>
      </AnimationClip>)");
  Await(player.Play());
  EXPECT_EQ(player.RequireComponent<Dial>().Level(), 1);
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Hat"), HasSubstr("Depth"), HasSubstr("OutBak"),
                                        HasSubstr("Missing")));
  EXPECT_THROW(PlayerOf(R"(<AnimationClip><Track Field="X" Keys="1: 0; 0: 1"/></AnimationClip>)"),
               AssetError);
}

TEST_F(ClipTest, TheAnimatorFollowsTriggersAndRunsOnToNextStates) {
  assets.AddText("Second", R"(<AnimationClip Length="1s"/>)");
  auto& animator = Build(R"(
      <Object>
        <Animator>
          <State Id="idle"/>
          <State Id="show" Clip="Second" Trigger="Show" Next="shown"/>
          <State Id="shown"/>
          <State Id="hide" Clip="Second" Trigger="Hide" From="shown" Next="idle"/>
        </Animator>
      </Object>)")
                       .RequireComponent<Animator>();
  EXPECT_EQ(animator.CurrentState(), "idle");
  animator.SetTrigger("Show");
  animator.SetTrigger("Hide");
  for (const char* state : {"show", "hide", "idle"}) {
    EXPECT_EQ(animator.CurrentState(), state);
    loop.Advance(1s);
  }
  animator.Play("shown");
  EXPECT_EQ(animator.CurrentState(), "shown");
  EXPECT_THROW(animator.SetTrigger("Open"), std::invalid_argument);
}

}  // namespace
}  // namespace tessary
