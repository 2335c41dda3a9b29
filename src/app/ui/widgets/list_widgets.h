// Widgets that show lists of models, or other objects that come and go.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "app/ui/widgets/widget.h"
#include "framework/quenby/utilities/scene_object_reference.h"
#include "platform/core/async/cancellation.h"

namespace tessary::widgets {

// One element for each model, in their order. A model that stays in the list keeps its element.
class List final : public Widget {
 public:
  void Describe(Fields& f) override;

 private:
  void SetupPorts(PortBuilder& ports) override;
  void OnInputsChanged(bool isInitialChange) override;

  Handle<SceneObject> _content;   // This object, unless given.
  Handle<SceneObject> _template;  // Has a DataProvider on its root.

  Input<quenby::ModelList> _models;
  Output<int> _count;
  std::map<quenby::ModelPtr, Handle<SceneObject>> _currentElements;
};

// On the root of a list's element, tells where that stands.
class ListIndex final : public quenby::QuenbyComponent {
 public:
  int Index() const { return _index; }
  void SetIndex(int index);

 private:
  void SetupPorts(PortBuilder& ports) override;
  void OnInputsChanged(bool /*isInitialChange*/) override { SetIndex(_index); }

  int _index = -1;
  Output<int> _indexOutput;
  Output<int> _oneBasedIndex;
  Output<bool> _isEven;
};

// Sends the first models of a list on "Element 1", "Element 2" and so on.
class ListElements final : public quenby::QuenbyComponent {
 public:
  void Describe(Fields& f) override;

 private:
  void SetupPorts(PortBuilder& ports) override;
  void OnInputsChanged(bool isInitialChange) override;

  int _numElements = 0;
  Input<quenby::ModelList> _models;
  std::vector<Output<quenby::ModelPtr>> _outputs;
};

// Holds an instance of the template that a key names.
class ResourceSceneObject final : public Widget {
  void SetupPorts(PortBuilder& ports) override;
  void OnInputsChanged(bool isInitialChange) override;
  Task<> LoadAndInstantiateSceneObjectAsync(std::string key, CancellationToken token);

  Input<std::string> _key;
  Handle<SceneObject> _instantiatedObject;
  CancellationSource _loading;
};

// Lets other files reach its object through a reference, for as long as it is enabled.
class SceneObjectBinder final : public Component {
 public:
  void Describe(Fields& f) override { f("Reference", _reference); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::shared_ptr<quenby::SceneObjectReference> _reference;
};

}  // namespace tessary::widgets
