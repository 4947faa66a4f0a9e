// A scene with one full-screen canvas and helpers that place widgets by their rectangle in reference
// pixels and press them as a finger would.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace engine::testing {

class UiFixture : public ::testing::Test {
 public:
  GameObject& AddCanvas(std::string name, int sortOrder = 0) {
    GameObject& object = scene.CreateObject(std::move(name));
    object.AddComponent<Canvas>().sortOrder = sortOrder;
    return object;
  }

  // An object whose rectangle is `rect` on a 1920x1080 screen, anchored at its parent's top-left.
  GameObject& Place(std::string name, Rect rect, GameObject* parent = nullptr) {
    GameObject& object = scene.CreateObject(std::move(name), &(parent ? *parent : canvas).transform());
    auto& layout = object.AddComponent<RectTransform>();
    layout.anchorMin = layout.anchorMax = layout.pivot = {0, 0};
    layout.anchoredPosition = rect.min();
    layout.sizeDelta = rect.size();
    return object;
  }

  template <class W>
  W& AddWidget(std::string name, Rect rect, GameObject* parent = nullptr) {
    return Place(std::move(name), rect, parent).AddComponent<W>();
  }

  // A button that writes "name.press", "name.release" and "name.click" into the journal.
  Button& AddButton(const std::string& name, Rect rect, GameObject* parent = nullptr) {
    Button& button = AddWidget<Button>(name, rect, parent);
    button.onPress = [this, name] { journal.push_back(name + ".press"); };
    button.onRelease = [this, name] { journal.push_back(name + ".release"); };
    button.onClick = [this, name] { journal.push_back(name + ".click"); };
    return button;
  }

  void Tap(glm::vec2 position, UiSystem::PointerId pointer = 0) {
    ui.PointerDown(pointer, position);
    ui.PointerUp(pointer, position);
  }

  // Declared before the scene so that it outlives every widget.
  UiSystem ui;
  Scene scene;
  GameObject& canvas = AddCanvas("Canvas");
  std::vector<std::string> journal;
};

}  // namespace engine::testing
