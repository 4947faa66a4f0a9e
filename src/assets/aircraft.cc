/*
 * Turns one table of looks into aircraft in two forms. A template captures a row and, each time it
 * is called, assembles a complete craft from it: components first, then the model, then the
 * effects, with the run's components handed pointers to the parts they drive. The showcase form
 * takes the same row but stops after the model, so a change to the model code shows in both.
 * Offsets along z are shared by hand between the helpers, because the model sits 0.6 forward of
 * the craft's origin.
 */
#include "assets/aircraft.h"

#include <array>
#include <string>

#include "assets/effect_looks.h"
#include "assets/meshes.h"
#include "assets/race_layers.h"
#include "assets/sound_clips.h"
#include "assets/visuals.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "platform/fx/particle_emitter.h"
#include "platform/fx/particle_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "run/craft_effects.h"
#include "run/plane_controller.h"
#include "run/plane_trigger.h"
#include "services/scene_names.h"
#include "services/settings_keys.h"

namespace game::assets {
namespace {

using engine::GameObject;
using engine::Transform;

// The table fills this by position, so a new or moved field shifts the values of every row. The
// field with a default comes last so that rows with a single fin can leave it out.
struct AircraftLook {
  std::string name;
  bool isJet;
  float length, radius, span, chord, sweep;
  glm::vec4 body, wing;
  bool twinFins = false;
};

constexpr glm::vec4 kFlame{1, 0.6f, 0.15f, 1};
constexpr glm::vec4 kNitroFlame{0.35f, 0.7f, 1, 1};

// Hidden effect objects the craft's components show and hide.
GameObject& AddEffect(GameObject& craft, std::string name, const engine::Mesh& mesh, glm::vec4 color,
                      glm::vec3 position) {
  // Returns the object rather than the renderer, since the run's components switch the whole
  // object on and off.
  engine::MeshRenderer& renderer = AddVisual(craft, std::move(name), mesh, color, position);
  renderer.unlit = true;
  renderer.gameObject().SetActive(false);
  return renderer.gameObject();
}

// A hidden object that throws particles while the run shows it.
engine::ParticleEmitter& AddEmitter(GameObject& craft, std::string name, glm::vec3 position) {
  // The emitter comes back inactive and with no particle system set; the caller decides both.
  GameObject& object = engine::Scene::Get().CreateObject(std::move(name), &craft.transform());
  object.transform().SetLocalPosition(position);
  object.SetActive(false);
  return object.AddComponent<engine::ParticleEmitter>();
}

// The craft's own particles, its exhaust and what it throws off, and the emitters the run shows for a
// hit and for the smoke after it, which throw theirs onto the road to be left behind.
void AddEffects(GameObject& craft, const AircraftLook& look, PlaneTrigger& trigger) {
  // One particle system on a child of the craft serves the exhaust and the nitro as well as the
  // bursts handed to the effects component.
  GameObject& carriedObject = engine::Scene::Get().CreateObject("Effects", &craft.transform());
  auto& carried = carriedObject.AddComponent<engine::ParticleSystem>(size_t{256});
  auto& effects = craft.AddComponent<CraftEffects>();
  effects.carried = &carried;
  effects.nearMiss = effects::NearMissSparks();
  effects.coin = effects::CoinGlitter();
  effects.pickup = effects::PickupGlitter();
  effects.crashFire = effects::CrashFire();
  effects.crashDebris = effects::CrashDebris();

  // The model's rear end in the craft's space: the model's 0.6 shift less half its length. A
  // length of 1.6 gives -0.2 and one of 2.4 gives -0.6, so flames and smoke follow the size of the
  // aircraft.
  const float tail = 0.6f - look.length / 2;
  engine::ParticleEmitter& exhaust = AddEmitter(craft, "exhaust", {0, look.isJet ? 0 : -0.12f, tail - 0.1f});
  // Undoes the hiding done by AddEmitter, because the exhaust runs from the start.
  exhaust.gameObject().SetActive(true);
  exhaust.system = &carried;
  exhaust.stream = look.isJet ? effects::JetExhaust() : effects::PropellerExhaust();
  exhaust.rate = look.isJet ? 60 : 16;
  effects.exhaust = &exhaust;

  // No system is set on this emitter or on the smoke below. Both go into roadEmitters instead,
  // which keeps their particles apart from the carried ones.
  engine::ParticleEmitter& blast = AddEmitter(craft, "patlamaObje", {});
  blast.onset = {effects::HitFire(), effects::HitDebris(), effects::HitSmoke()};
  trigger.patlamaObje = &blast.gameObject();
  engine::ParticleEmitter& smoke = AddEmitter(craft, "dumanObje", {0, 0.2f, tail});
  smoke.stream = effects::Smoke();
  smoke.rate = 40;
  trigger.dumanObje = &smoke.gameObject();
  effects.roadEmitters = {&blast, &smoke};

  // The flame mesh and the nitro emitter share one hidden object, so showing it brings up both
  // together.
  trigger.nosObje = &AddEffect(craft, "nosObje", FlameMesh(), kNitroFlame, {0, 0, tail - 0.4f});
  auto& nitro = trigger.nosObje->AddComponent<engine::ParticleEmitter>();
  nitro.system = &carried;
  nitro.stream = effects::NitroFlame();
  nitro.rate = 80;
}

// The model and the propeller hub in front of it, which spins about its own y axis: the hub's y
// points along the flight, so its blades turn in the plane across it. Jets keep an empty hub.
GameObject& AddModel(GameObject& craft, const AircraftLook& look) {
  engine::Scene& scene = engine::Scene::Get();
  GameObject& model = scene.CreateObject("Model", &craft.transform());
  model.transform().SetLocalPosition({0, 0, 0.6f});
  AddVisual(model, "Fuselage", FuselageMesh(look.length, look.radius), look.body);
  AddVisual(model, "Wings", WingsMesh(look.span, look.chord, look.sweep), look.wing);
  // Placed in the model's own space, so the 0.6 shift is not counted here: a length of 1.6 puts
  // the tail at 0.1.
  AddVisual(model, "Tail", TailMesh(look.sweep, look.twinFins), look.wing, {0, 0, -look.length / 2 + 0.9f});
  AddVisual(model, "Canopy", CanopyMesh(look.length, look.radius), {0.12f, 0.2f, 0.32f, 1});

  // The hub hangs from the craft, not from the model, so the model's 0.6 shift is added again.
  // With length 1.6 and radius 0.22 this is 0.8 + 0.352 + 0.6 = 1.752.
  const float nose = look.length / 2 + look.radius * 1.6f + 0.6f;
  GameObject& propellerHub = scene.CreateObject("pervane", &craft.transform());
  propellerHub.transform().SetLocalPosition({0, 0, nose});
  propellerHub.transform().SetLocalEulerAngles({90, 0, 0});
  if (!look.isJet) {
    engine::MeshRenderer& blades =
        AddVisual(propellerHub, "Blades", PropellerMesh(), glm::vec4(0.15f, 0.15f, 0.15f, 1));
    // Cancels the hub's tilt, so the blade mesh keeps the craft's orientation while still turning
    // with the hub.
    blades.transform().SetLocalEulerAngles({-90, 0, 0});
  }
  return propellerHub;
}

// The look is captured by value, so the template owns its copy and can build any number of
// separate crafts.
engine::ObjectTemplate Aircraft(AircraftLook look) {
  return {look.name, tags::kPlayer, [look](Transform* parent) -> GameObject& {
            engine::Scene& scene = engine::Scene::Get();
            GameObject& craft = scene.CreateObject(look.name, parent);
            craft.SetTag(tags::kPlayer);
            craft.SetLayer(kPlayerLayer);
            craft.AddComponent<engine::Rigidbody>();
            // The same volume for every aircraft, whatever the size of its look.
            AddVolume(craft, {0, 0, 0.5f}, {1.6f, 0.6f, 3});
            auto& engineSound = craft.AddComponent<engine::AudioSource>();
            engineSound.clip = Sounds().engineLoop;
            engineSound.loop = true;
            engineSound.playOnAwake = true;
            engineSound.SetVolume(kEngineVolume);
            craft.AddComponent<engine::Animator>();

            // The model, banked and pitched by the animator's floats.
            auto& plane = craft.AddComponent<PlaneController>();
            plane.isJet = look.isJet;
            // What comes back is the propeller hub, so the model has to be found by its name just
            // below; renaming "Model" in AddModel would break that lookup.
            plane.pervane = &AddModel(craft, look);
            // The chase view looks over the craft at the road ahead: what comes along it shows through.
            for (engine::MeshRenderer* part : engine::MeshRenderersUnder(*craft.transform().Find("Model")))
              part->revealsBehind = true;
            if (look.isJet) {
              // Must match the tail worked out in AddEffects, or the flames and the exhaust
              // particles part company.
              const float tail = 0.6f - look.length / 2;
              for (float x : {-0.12f, 0.12f}) {
                // Unlike the objects from AddEffect, these flames start out shown. They hang from
                // the craft and not from the model, so the revealsBehind loop above does not reach
                // them.
                engine::MeshRenderer& flame = AddVisual(craft, "jet", FlameMesh(), kFlame, {x, 0, tail});
                flame.unlit = true;
                flame.transform().SetLocalScale({1, 1, 2});
                plane.jet.push_back(&flame.gameObject());
              }
            }
            plane.speedParticle =
                &AddEffect(craft, "speedParticle", SpeedLinesMesh(), glm::vec4(1, 1, 1, 0.7f), {});
            GameObject& trail = scene.CreateObject("Trail", &craft.transform());
            plane.trailAnim = &trail.AddComponent<engine::Animator>();

            // The trigger is added before AddEffects runs, which then fills in its effect objects.
            AddEffects(craft, look, craft.AddComponent<PlaneTrigger>());
            return craft;
          }};
}

// A row's position is the aircraft's index, so reordering rows changes which aircraft a given
// number means. A row too many does not compile, but one too few leaves an empty look at the end.
const std::array<AircraftLook, kAircraftCount>& Looks() {
  static const std::array<AircraftLook, kAircraftCount> looks = {{
      {"Hawk", false, 1.6f, 0.22f, 2.2f, 0.5f, 0.0f, {0.9f, 0.3f, 0.2f, 1}, {0.95f, 0.95f, 0.95f, 1}},
      {"Kestrel", false, 1.8f, 0.24f, 2.4f, 0.55f, 0.1f, {0.2f, 0.5f, 0.9f, 1}, {0.9f, 0.9f, 0.3f, 1}},
      {"Falcon", true, 2.0f, 0.22f, 1.9f, 0.7f, 0.4f, {0.3f, 0.35f, 0.4f, 1}, {0.5f, 0.55f, 0.6f, 1}},
      {"Viper", true, 2.2f, 0.2f, 1.7f, 0.9f, 0.6f, {0.15f, 0.6f, 0.3f, 1}, {0.1f, 0.1f, 0.1f, 1}, true},
      {"Phantom", true, 2.4f, 0.23f, 1.8f, 1.3f, 1.0f, {0.1f, 0.1f, 0.12f, 1}, {0.85f, 0.2f, 0.2f, 1}, true},
  }};
  return looks;
}

}  // namespace

std::vector<engine::ObjectTemplate> AircraftTemplates() {
  std::vector<engine::ObjectTemplate> templates;
  for (const AircraftLook& look : Looks()) templates.push_back(Aircraft(look));
  return templates;
}

ShowcaseAircraft BuildShowcaseAircraft(int aircraft, engine::Transform& parent) {
  // The index is clamped first because the array's own indexing checks nothing.
  const AircraftLook& look = Looks()[ClampAircraft(aircraft)];
  GameObject& root = engine::Scene::Get().CreateObject(look.name, &parent);
  GameObject& propeller = AddModel(root, look);
  // Only the displayed copy gets this name; the playable craft's hub stays "pervane". A jet
  // returns a hub too, just without blades.
  propeller.SetName("propeller");
  return {&root, &propeller};
}

}  // namespace game::assets
