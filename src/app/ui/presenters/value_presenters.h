// Components between a data provider and its widgets, which turn values into other values.
#pragma once

#include <string>
#include <vector>

#include "framework/quenby/ports/quenby_component.h"
#include "platform/engine/animation/tween.h"

namespace tessary {

// Passes the first value, and holds each later one back until it is told to send.
class DataGate final : public quenby::QuenbyComponent {
 public:
  void SendData();

 private:
  void SetupPorts(quenby::PortBuilder& ports) override;
  void OnInputsChanged(bool isInitialChange) override;

  quenby::Input<> _input;
  quenby::Output<> _output;
  quenby::Output<bool> _isUpToDate;
};

class SendGateDataAction final : public quenby::ViewAction<> {
 public:
  void Describe(Fields& f) override;

 private:
  Task<> Execute(quenby::Context context) override;

  Handle<DataGate> _dataGate;
};

// Has an input for each placeholder of its format, as in "{Done}/{Total}".
class FormatText final : public quenby::QuenbyComponent {
 public:
  void Describe(Fields& f) override;

 private:
  void SetupPorts(quenby::PortBuilder& ports) override;
  void OnInputsChanged(bool isInitialChange) override;

  std::string _format;
  std::vector<quenby::Input<>> _inputs;
  quenby::Output<std::string> _output;
};

// Counts towards each new number. The first is sent at once.
class IntLerper final : public quenby::QuenbyComponent {
 public:
  void Describe(Fields& f) override;

 private:
  void SetupPorts(quenby::PortBuilder& ports) override;
  void OnInputsChanged(bool isInitialChange) override;
  void OnDisable() override { _tweener.Complete(); }
  void Send(int value);

  Seconds _lerpTime = 1.5s;
  Ease _ease = Ease::OutQuad;

  quenby::Input<int> _endValue;
  quenby::Output<int> _interpolated;
  Tween _tweener;
  int _currentValue = 0;
};

}  // namespace tessary
