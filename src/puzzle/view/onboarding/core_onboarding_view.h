// The puzzle's tutorial overlay. Its first hole serves the interface and its second the board, so a
// step can show one of each. Radii and paddings are in heights of the screen.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "app/ui/onboarding/onboarding_view.h"
#include "puzzle/model/board/cell.h"

namespace tessary::puzzle {

class CoreOnboardingView final : public OnboardingView {
 public:
  using OnboardingView::Setup;
  void Setup(glm::ivec2 boardSize);

  void SetBoardActive(bool active, float radius, float padding,
                      std::function<void()> onComplete = {});
  // `tilesPosition` is the rectangle's lower left cell.
  void SetTilesActive(bool active, Cell tilesPosition, glm::ivec2 tilesSize, float radius,
                      float padding);

  void Describe(Fields& f) override;

 private:
  // By the name of a CoreOnboardingRectTransformType.
  RectTransform* GetRectTransform(std::string_view rectTransformType) override;
  Tween CutOutCells(bool active, Cell first, glm::ivec2 size, float radius, float padding);

  Handle<SceneObject> _cells;
  std::map<std::string, Handle<RectTransform>> _targets;
  glm::ivec2 _boardSize{};
};

}  // namespace tessary::puzzle
