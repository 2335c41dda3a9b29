/*
 * Keeps scene objects in step with lists of models, with a resource key, or with a shared
 * reference. The list matches its elements to the models at each input: it destroys those no
 * longer wanted, makes the missing ones, puts all in order and tells each its index. An index can
 * be set before its component has started, and is then sent later.
 */
#include "app/ui/widgets/list_widgets.h"

#include <fmt/format.h>

#include <set>

#include "app/ui/common/report_failure.h"
#include "framework/quenby/models/data_provider.h"
#include "platform/core/async/waits.h"

namespace tessary::widgets {

void List::Describe(Fields& f) {
  Widget::Describe(f);
  f("Content", _content)("Element", _template);
}

void List::SetupPorts(PortBuilder& ports) {
  _models = ports.CreateInput<quenby::ModelList>("Models");
  _count = ports.CreateOutput<int>("Count");
}

void List::OnInputsChanged(bool) {
  // No value at all leaves the list alone, while an empty list removes every element and sends a
  // count of 0.
  if (!_models.Port().Value().HasValue()) return;
  const quenby::ModelList models = _models.Value();

  const std::set wanted(models.begin(), models.end());
  // The handle is read again after Destroy, which drops both the elements just destroyed and those
  // that were lost elsewhere. Going from A, B, C to C, A, D destroys B, moves C and A, and makes
  // D.
  std::erase_if(_currentElements, [&wanted](const auto& entry) {
    const auto& [model, element] = entry;
    if (element && !wanted.contains(model)) element->Destroy();
    return !element;
  });

  SceneObject& content = _content ? *_content : Object();
  for (int i = 0; i < std::ssize(models); ++i) {
    // A new model gets an empty handle here, filled just below. A model listed twice shares one
    // element.
    Handle<SceneObject>& element = _currentElements[models[i]];
    if (!element)
      element = quenby::DataTemplateFactory::InstantiateWithModel(content, *_template, models[i]);
    // The limit matters when models repeat: for A, B, A in an otherwise empty parent, the last
    // step asks for place 2 of two children and gets 1.
    element->SetSiblingIndex(std::min(i, content.ChildCount() - 1));
    if (auto* index = element->GetComponent<ListIndex>()) index->SetIndex(i);
  }
  _count.Send(static_cast<int>(_currentElements.size()));
}

void ListIndex::SetIndex(int index) {
  _index = index;
  // Before the start the index is only stored; OnInputsChanged passes it in again. -1 means that
  // none has been set.
  if (!HasStarted() || index == -1) return;
  _indexOutput.Send(index);
  _oneBasedIndex.Send(index + 1);
  _isEven.Send(index % 2 == 0);
}

void ListIndex::SetupPorts(PortBuilder& ports) {
  _indexOutput = ports.CreateOutput<int>("Index");
  _oneBasedIndex = ports.CreateOutput<int>("1-Based Index");
  _isEven = ports.CreateOutput<bool>("IsEven");
}

void ListElements::Describe(Fields& f) {
  QuenbyComponent::Describe(f);
  f("NumElements", _numElements);
}

void ListElements::SetupPorts(PortBuilder& ports) {
  _models = ports.CreateInput<quenby::ModelList>("Models");
  for (int number = 1; number <= _numElements; ++number) {
    _outputs.push_back(ports.CreateOutput<quenby::ModelPtr>(fmt::format("Element {0}", number)));
  }
}

void ListElements::OnInputsChanged(bool) {
  const quenby::ModelList models = _models.Value();
  // Two models on three outputs send nothing on the third; five models send only the first three.
  for (std::size_t i = 0; i < std::min(models.size(), _outputs.size()); ++i)
    _outputs[i].Send(models[i]);
}

void ResourceSceneObject::SetupPorts(PortBuilder& ports) {
  _key = ports.CreateInput<std::string>("SceneObject Resource");
}

void ResourceSceneObject::OnInputsChanged(bool) {
  // Restarting first cancels a load that is still waiting, so an older key cannot add its object
  // after a newer one.
  const CancellationToken token = _loading.Restart();
  if (_instantiatedObject) _instantiatedObject->Destroy();
  if (!_key.Value().empty()) LoadAndInstantiateSceneObjectAsync(_key.Value(), token).Forget();
}

Task<> ResourceSceneObject::LoadAndInstantiateSceneObjectAsync(std::string key,
                                                               CancellationToken token) {
  // This wait stands outside the try, so a cancelled load is not reported as a failed one.
  co_await NextFrame(token);
  try {
    _instantiatedObject = AssetCatalog::Current().Instantiate(key, &Object());
    _instantiatedObject->GetTransform().SetLocalPosition(Vec3{0});
    _instantiatedObject->GetTransform().SetLocalRotation(0);
  } catch (const AssetError& failure) {
    ReportFailure(fmt::format("Failed to load Asset SceneObject '{}': {}", key, failure.what()),
                  this);
  }
}

void SceneObjectBinder::OnEnable() {
  if (_reference) _reference->Register(Object());
}

void SceneObjectBinder::OnDisable() {
  // An incoming screen may have taken the reference over already.
  if (!_reference) return;
  // If another object is registered by now, it stays.
  if (!_reference->Get() || _reference->Get() == &Object()) _reference->Unregister();
}

}  // namespace tessary::widgets
