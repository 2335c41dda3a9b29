// The step counter that every tutorial derives from.
#pragma once

#include <utility>

#include "platform/core/lifetime/owner.h"

namespace tessary {

class OnboardingController : public Owner {
 public:
  void Init(int numSteps) {
    _numSteps = numSteps;
    _nextStep = 0;
  }

  // After the last step it completes the tutorial, once in the controller's life.
  void ShowNextStep() {
    if (_nextStep < _numSteps) {
      ApplyStep(_nextStep++);
    } else if (!std::exchange(_completed, true)) {
      OnboardingCompleted();
    }
  }

 protected:
  virtual void ApplyStep(int step) = 0;
  virtual void OnboardingCompleted() = 0;

 private:
  int _numSteps = 0;
  int _nextStep = 0;
  bool _completed = false;
};

}  // namespace tessary
