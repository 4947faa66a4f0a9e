// A frame's UI work in the window, on the menu's and the race's canvases as the game builds them and
// on the same canvases with their widgets copied to 4 and 16 times as many: the pointer routed (a
// press and a release, and the checks the on-screen controls make before pressing), the focus
// gathering what keys can reach, the draw list, and its quads sorted into draw calls.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "render/ui_batcher.h"
#include "services/scene_names.h"
#include "support/headless_game.h"

namespace {

constexpr int kWarmUpFrames = 120;

// A copy of the object's UI subtree under `parent`: its place, images, labels and buttons (which
// press but call nothing). Other widgets are left out.
void CopyUi(const engine::GameObject& from, engine::Transform& parent) {
  engine::GameObject& copy = engine::Scene::Get().CreateObject(from.name(), &parent);
  copy.SetActive(from.activeSelf());
  if (const auto* rect = from.GetComponent<engine::RectTransform>()) {
    auto& placed = copy.AddComponent<engine::RectTransform>();
    placed.anchorMin = rect->anchorMin;
    placed.anchorMax = rect->anchorMax;
    placed.pivot = rect->pivot;
    placed.anchoredPosition = rect->anchoredPosition;
    placed.sizeDelta = rect->sizeDelta;
  }
  if (const auto* image = from.GetComponent<engine::Image>()) {
    auto& made = copy.AddComponent<engine::Image>();
    made.color = image->color;
    made.sprite = image->sprite;
    made.fillAmount = image->fillAmount;
    made.raycastBlocker = image->raycastBlocker;
  }
  if (const auto* label = from.GetComponent<engine::Label>()) {
    auto& made = copy.AddComponent<engine::Label>();
    made.fontSize = label->fontSize;
    made.color = label->color;
    made.SetText(label->text());
  }
  if (from.GetComponent<engine::Button>()) copy.AddComponent<engine::Button>();
  for (const engine::Transform* child : from.transform().children())
    if (!child->gameObject().GetComponent<engine::Canvas>()) CopyUi(child->gameObject(), copy.transform());
}

// Every canvas's widgets, `times` over.
void MultiplyWidgets(engine::Scene& scene, int times) {
  std::vector<engine::GameObject*> canvases;
  for (engine::Component* component : scene.components())
    if (auto* canvas = dynamic_cast<engine::Canvas*>(component); canvas && canvas->isActiveAndEnabled())
      canvases.push_back(&canvas->gameObject());
  for (engine::GameObject* canvas : canvases) {
    std::vector<const engine::GameObject*> children;
    for (const engine::Transform* child : canvas->transform().children())
      if (!child->gameObject().GetComponent<engine::Canvas>()) children.push_back(&child->gameObject());
    for (int copy = 1; copy < times; ++copy)
      for (const engine::GameObject* child : children) CopyUi(*child, canvas->transform());
  }
}

void UiFrame(benchmark::State& state, std::string_view sceneName) {
  bench::HeadlessGame game;
  game.LoadAndRunFirstFrame(sceneName);
  game.Frames(kWarmUpFrames);
  MultiplyWidgets(game.scene(), static_cast<int>(state.range(0)));
  game.Frame();
  engine::UiSystem& ui = game.runtime().ui();
  ui.focus().Show();
  // Where a finger taps: the middle of the screen, on whatever is there.
  const glm::vec2 tap = ui.screenSize() / 2.0f;
  engine::UiBatcher batcher;
  size_t widgets = 0, calls = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    // The on-screen controls look before they press, and a finger goes down and up.
    benchmark::DoNotOptimize(ui.HitTest(tap));
    benchmark::DoNotOptimize(ui.HitTest(tap));
    const std::vector<engine::UiSystem::Focusable>& focusable = ui.FocusableControls();
    for (size_t i = 0; i < focusable.size() && i < 3; ++i)
      benchmark::DoNotOptimize(ui.CanPress(*focusable[i].control));
    const std::vector<engine::UiDrawItem>& items = ui.DrawList();
    batcher.Clear();
    for (const engine::UiDrawItem& item : items)
      batcher.Add(item.label ? 1 : 0, item.label ? 1 : 0, item.rect);
    widgets = items.size();
    calls = batcher.batches().size();
  }
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
  state.counters["us_per_frame"] = spent.count() / static_cast<double>(state.iterations());
  state.counters["drawn_widgets"] = static_cast<double>(widgets);
  state.counters["draw_calls"] = static_cast<double>(calls);
}

void BM_MenuUi(benchmark::State& state) {
  UiFrame(state, game::kMenuScene);
}
void BM_RaceUi(benchmark::State& state) {
  UiFrame(state, game::kRaceScene);
}
BENCHMARK(BM_MenuUi)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond)->Repetitions(3);
BENCHMARK(BM_RaceUi)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond)->Repetitions(3);

}  // namespace

BENCHMARK_MAIN();
