/*
 * Builds small scenes of box colliders, steps the physics world and compares the journal of
 * trigger entries with an exact expected order. The table-driven tests share the fixture's scene,
 * world and journal: a test places objects, then each Step clears the journal, runs one frame and
 * returns what was heard. Since the journal is emptied first, an overlap that merely continues
 * must give an empty second step. Later tests change the scene between steps or from inside an
 * entry handler, to pin down what the world reports when colliders leave, return or change parent
 * midway.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "platform/physics/physics_test_scene.h"
#include "platform/physics/rigidbody.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::PhysicsTest;
using testing::TriggerJournal;
using Journal = std::vector<std::string>;

// The scene test stops these two layers from meeting each other, while each still meets itself:
// two boxes on the vehicle layer do enter one another in the table's last case.
constexpr int kVehicleLayer = 3;
constexpr int kRecyclingLayer = 4;

// One object of a scene: a unit box unless it only holds others.
struct Placed {
  // Identifies the object in the journal and in the parent field of later entries, so it has to be
  // unique within its scene.
  std::string name;
  // Relative to the parent when there is one: a zone at 0.9 under a leader at 0 stands at 0.9 in
  // the world.
  glm::vec3 position;
  // Must name an object listed earlier in the same scene; empty puts the object at the root.
  std::string parent = "";
  bool body = false;
  bool collider = true;
  int layer = 0;
};

struct SceneCase {
  const char* name;
  std::vector<Placed> objects;
  // The whole journal of the first step, in order; empty when no pair may form.
  Journal entries;
};

class PhysicsTriggerSceneTest : public PhysicsTest, public ::testing::WithParamInterface<SceneCase> {};

TEST_P(PhysicsTriggerSceneTest, EntersOnceAndStaysQuietWhileOverlapping) {
  // Set for every scene, but it changes nothing for objects left on layer 0.
  world.layers().SetMeets(kVehicleLayer, kRecyclingLayer, false);
  std::map<std::string, Transform*> built;
  for (const Placed& placed : GetParam().objects) {
    // The lookup throws if the parent has not been built yet, which is why the tables list parents
    // before their children.
    Transform* parent = placed.parent.empty() ? nullptr : built.at(placed.parent);
    // Object attaches a journal even when no collider follows, so an entry wrongly delivered to a
    // bare parent would show up as an extra line.
    GameObject& object = Object(placed.name, placed.position, parent);
    object.SetLayer(placed.layer);
    if (placed.body) object.AddComponent<Rigidbody>();
    if (placed.collider) object.AddComponent<BoxCollider>();
    built[placed.name] = &object.transform();
  }
  EXPECT_EQ(Step(), GetParam().entries);
  EXPECT_THAT(Step(), IsEmpty()) << "a pair that stays overlapping enters only once";
}

// Unit boxes reach 0.5 from their centre, so along one axis centres 0.5 apart overlap while
// centres exactly 1 apart only share a face, which does not count. In the follow-zone case the
// leader is at 0, its zone at 0.9 and the follower at 1.8: leader and follower are 1.8 apart and
// miss, zone and follower are 0.9 apart and meet, and leader and zone overlap but belong to one
// body.
const SceneCase kSceneCases[] = {
    {"OverlappingBoxesEnterEachOther", {{"a", {0, 0, 0}}, {"b", {0.5f, 0, 0}}}, {"a>b", "b>a"}},
    {"BoxesSharingASideFaceDoNotOverlap", {{"a", {0, 0, 0}}, {"b", {1, 0, 0}}}, {}},
    {"BoxesSharingAnEndFaceDoNotOverlap", {{"a", {0, 0, 0}}, {"b", {0, 0, 1}}}, {}},
    {"BoxesSharingTheOtherSideFaceDoNotOverlap", {{"a", {0, 0, 0}}, {"b", {-1, 0, 0}}}, {}},
    {"BoxesSharingTheOtherEndFaceDoNotOverlap", {{"a", {0, 0, 0}}, {"b", {0, 0, -1}}}, {}},
    {"ABoxOnTopOfAnotherDoesNotOverlapIt", {{"a", {0, 0, 0}}, {"b", {0, 1, 0}}}, {}},
    {"ABoxUnderAnotherDoesNotOverlapIt", {{"a", {0, 0, 0}}, {"b", {0, -1, 0}}}, {}},
    {"BoxesApartAcrossTheRoadDoNotOverlap", {{"a", {0, 0, 0}}, {"b", {3, 0, 0.2f}}}, {}},
    {"EntriesGoInJoinOrderWhateverTheBoxesOrderAlongTheRoad",
     {{"a", {0, 0, 0.4f}}, {"b", {0, 0, 0.2f}}, {"c", {0, 0, 0}}},
     {"a>b", "b>a", "a>c", "c>a", "b>c", "c>b"}},
    {"ABoxJoiningBehindAFarOneStillMeetsItsNeighbour",
     {{"a", {0, 0, 0}}, {"far", {0, 0, 10}}, {"c", {0, 0, 0.5f}}},
     {"a>c", "c>a"}},
    {"CollidersOfOneBodyNeverPair", {{"car", {0, 0, 0}, "", true}, {"zone", {0, 0, 0.5f}, "car"}}, {}},
    {"ABodyOwnsTheCollidersBelowItsBodilessChildren",
     {{"car", {0, 0, 0}, "", true},
      {"frame", {0, 0, 0}, "car", false, false},
      {"zone", {0, 0, 0.5f}, "frame"}},
     {}},
    {"AChildWithItsOwnBodyIsAnotherBody",
     {{"car", {0, 0, 0}, "", true}, {"trailer", {0, 0, 0.5f}, "car", true}},
     {"car>trailer", "trailer>car"}},
    {"AFollowZoneReportsAnotherVehicleToItselfNotToItsParent",
     {{"leader", {0, 0, 0}, "", true},
      {"zone", {0, 0, 0.9f}, "leader"},
      {"follower", {0, 0, 1.8f}, "", true}},
     {"zone>follower", "follower>zone"}},
    {"CollidersWithoutABodyPairUnderOneParent",
     {{"tile", {0, 0, 0}, "", false, false}, {"coin", {0, 0, 0}, "tile"}, {"star", {0, 0, 0.5f}, "tile"}},
     {"coin>star", "star>coin"}},
    {"LayersThatDoNotMeetNeverPair",
     {{"car", {0, 0, 0}, "", false, true, kVehicleLayer},
      {"limit", {0, 0, 0.5f}, "", false, true, kRecyclingLayer},
      {"other", {0, 0, 0.2f}, "", false, true, kVehicleLayer}},
     {"car>other", "other>car"}},
};

// The case name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, PhysicsTriggerSceneTest, ::testing::ValuesIn(kSceneCases),
                         [](const auto& info) { return std::string(info.param.name); });

class PhysicsTriggerTest : public PhysicsTest {};

TEST_F(PhysicsTriggerTest, APairThatSeparatesEntersAgainWhenItMeetsAgain) {
  Box("a", {0, 0, 0});
  Transform& b = Box("b", {0, 0, 0.5f}).transform();
  EXPECT_THAT(Step(), ElementsAre("a>b", "b>a"));
  // At 3 the boxes are well clear of each other; the quiet step that follows lets the world see
  // them apart before b returns.
  b.SetPosition({0, 0, 3});
  EXPECT_THAT(Step(), IsEmpty());
  b.SetPosition({0, 0, 0.5f});
  EXPECT_THAT(Step(), ElementsAre("a>b", "b>a"));
}

struct Recycle {
  const char* name;
  // Has to leave everything switched on again, as the test expects both boxes to be in the world
  // afterwards.
  std::function<void(BoxCollider& collider, GameObject& holder)> switchOffAndOn;
};

class PhysicsTriggerRecycleTest : public PhysicsTest, public ::testing::WithParamInterface<Recycle> {};

TEST_P(PhysicsTriggerRecycleTest, SwitchedOffAndOnBetweenStepsEntersAgain) {
  Box("a", {0, 0, 0});
  // Made directly on the scene, without journal or collider, so it adds neither entries nor to the
  // collider count.
  GameObject& holder = scene.CreateObject("holder");
  BoxCollider& b = Box("b", {0, 0, 0.5f}, &holder.transform());
  EXPECT_THAT(Step(), ElementsAre("a>b", "b>a"));
  // No step runs between off and on, and the boxes never move. Comparing overlaps from step to
  // step would find nothing new, so the switch itself has to end the old pair.
  GetParam().switchOffAndOn(b, holder);
  EXPECT_THAT(Step(), ElementsAre("a>b", "b>a")) << "a pooled object recycled within a frame overlaps afresh";
  // Only a and b may be registered; a collider that rejoined without having left would count
  // twice.
  EXPECT_EQ(world.colliderCount(), 2u);
}

const Recycle kRecycleCases[] = {
    {"Object",
     [](BoxCollider& collider, GameObject&) {
       collider.gameObject().SetActive(false);
       collider.gameObject().SetActive(true);
     }},
    {"Parent",
     [](BoxCollider&, GameObject& holder) {
       holder.SetActive(false);
       holder.SetActive(true);
     }},
    {"Collider",
     [](BoxCollider& collider, GameObject&) {
       collider.SetEnabled(false);
       collider.SetEnabled(true);
     }},
};

INSTANTIATE_TEST_SUITE_P(, PhysicsTriggerRecycleTest, ::testing::ValuesIn(kRecycleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Three overlapping boxes joined as a, b, c, so the entries run (a,b), (a,c), (b,c); the handler acts
// as a learns that b entered. A side whose own collider has gone hears nothing more; its partners
// still hear it.
struct HandlerCase {
  const char* name;
  std::function<void(BoxCollider& a, BoxCollider& b, BoxCollider& c)> act;
  Journal entries;
};

class PhysicsTriggerHandlerTest : public PhysicsTest, public ::testing::WithParamInterface<HandlerCase> {};

TEST_P(PhysicsTriggerHandlerTest, ASideThatLeftInAHandlerHearsNoMoreWhileItsPartnersDo) {
  BoxCollider& a = Box("a", {0, 0, 0});
  BoxCollider& b = Box("b", {0, 0, 0.2f});
  BoxCollider& c = Box("c", {0, 0, 0.4f});
  bool acted = false;
  // The journal line is written before this handler runs, so "a>b" is present in each expected
  // list whatever the act does.
  a.gameObject().GetComponent<TriggerJournal>()->onEnter = [&](BoxCollider& other) {
    // Acts on b's entry alone and just once, so a repeated entry could not run the act again on a
    // collider that it has already destroyed.
    if (&other != &b || acted) return;
    acted = true;
    GetParam().act(a, b, c);
  };
  EXPECT_EQ(Step(), GetParam().entries);
  EXPECT_THAT(Step(), IsEmpty()) << "the world stays consistent after the handler";
  EXPECT_THAT(Step(), IsEmpty());
}

// Undisturbed, the journal would read a>b, b>a, a>c, c>a, b>c, c>b. Each case removes the lines
// whose receiver has left by then: without c, c>a and c>b go; without b, b>a and b>c go; without
// a, only a>c goes, because a>b was already heard.
const HandlerCase kHandlerCases[] = {
    {"LaterEntriesOfADeactivatedObject",
     [](BoxCollider&, BoxCollider&, BoxCollider& c) { c.gameObject().SetActive(false); },
     {"a>b", "b>a", "a>c", "b>c"}},
    {"LaterEntriesOfADestroyedObject",
     [](BoxCollider&, BoxCollider&, BoxCollider& c) { Destroy(c.gameObject()); },
     {"a>b", "b>a", "a>c", "b>c"}},
    {"OtherHalfOfTheEntryWhenTheEnteringColliderIsDisabled",
     [](BoxCollider&, BoxCollider& b, BoxCollider&) { b.SetEnabled(false); },
     {"a>b", "a>c", "c>a", "c>b"}},
    // The other side of the same entry still hears it, as both of two touching cars must.
    {"LaterEntriesOfTheHandlersOwnObject",
     [](BoxCollider& a, BoxCollider&, BoxCollider&) { a.gameObject().SetActive(false); },
     {"a>b", "b>a", "c>a", "b>c", "c>b"}},
};

INSTANTIATE_TEST_SUITE_P(, PhysicsTriggerHandlerTest, ::testing::ValuesIn(kHandlerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Cars that touch each leave the road. However many start on one spot, every one of them leaves,
// and each hears of a car that is already gone.
class PhysicsTriggerStackTest : public PhysicsTest, public ::testing::WithParamInterface<int> {};

TEST_P(PhysicsTriggerStackTest, EveryBoxOfAStackThatSwitchesItselfOffOnContactLeaves) {
  const int count = GetParam();
  std::vector<GameObject*> stacked;
  for (int i = 0; i < count; ++i) {
    // Boxes stand 0.1 apart, so even the first and last of four are only 0.3 apart and every pair
    // overlaps.
    GameObject& car = Box(std::string(1, static_cast<char>('a' + i)), {0, 0, 0.1f * i}).gameObject();
    car.GetComponent<TriggerJournal>()->onEnter = [&car](BoxCollider&) { car.SetActive(false); };
    stacked.push_back(&car);
  }
  // Each one first hears the earliest-joined box, which is the first to leave, and then goes.
  Journal expected = {"a>b"};
  // With three boxes, a hears b and leaves, then b hears a and leaves. In pair (a,c) a is silent
  // and c hears a and leaves, so pair (b,c) has no listener left: a>b, b>a, c>a.
  for (int i = 1; i < count; ++i) expected.push_back(std::string(1, static_cast<char>('a' + i)) + ">a");
  EXPECT_EQ(Step(), expected);
  for (const GameObject* car : stacked) EXPECT_FALSE(car->activeSelf()) << car->name() << " stayed";
  EXPECT_EQ(world.colliderCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(, PhysicsTriggerStackTest, ::testing::Values(2, 3, 4),
                         [](const auto& info) { return std::to_string(info.param) + "Boxes"; });

// Once craft hangs below wreck it belongs to wreck's body, so the two no longer pair. Moving wreck
// to 20 brings craft along to within half a unit of the gate, and both enter it, craft first as it
// joined first. The handler is still set then and hangs craft on the gate in the middle of that
// step, which must not disturb the remaining entries.
TEST_F(PhysicsTriggerTest, AnObjectReparentedInAHandlerEntersWhereItsNewParentTakesIt) {
  BoxCollider& craft = Box("craft", {0, 0, 0});
  BoxCollider& wreck = Box("wreck", {0, 0, 0.5f});
  wreck.gameObject().AddComponent<Rigidbody>();
  Box("gate", {0, 0, 20});
  craft.gameObject().GetComponent<TriggerJournal>()->onEnter = [&](BoxCollider& other) {
    craft.transform().SetParent(&other.transform());  // a crash carries the craft away on what it hit
  };
  EXPECT_THAT(Step(), ElementsAre("craft>wreck", "wreck>craft"));

  wreck.transform().SetPosition({0, 0, 20});
  EXPECT_THAT(Step(), ElementsAre("craft>gate", "gate>craft", "wreck>gate", "gate>wreck"));
}

TEST_F(PhysicsTriggerTest, OnlyTheEnabledComponentsOfTheCollidersOwnObjectHearOfAnEntry) {
  GameObject& craft = Object("craft", {0, 0, 0});
  GameObject& hitbox = Object("hitbox", {0, 0, 0}, &craft.transform());
  // A second journal on the same object, switched off: if it heard the entry, "hitbox>coin" would
  // appear twice. The parent's journal is enabled but sits on another object, so "craft>coin" must
  // not appear either.
  hitbox.AddComponent<TriggerJournal>(journal).SetEnabled(false);
  hitbox.AddComponent<BoxCollider>();
  Box("coin", {0, 0, 0.5f});
  EXPECT_THAT(Step(), ElementsAre("hitbox>coin", "coin>hitbox"));
}

}  // namespace
}  // namespace engine
