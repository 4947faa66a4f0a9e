// A component that writes every moment it receives into a shared journal, so tests can compare the
// engine's order of calls with a table.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"

namespace engine::testing {

class MomentRecorder : public Component {
 public:
  MomentRecorder(std::vector<std::string>& journal, std::string label, int rank = kDefaultExecutionRank)
      : Component(rank), journal_(journal), label_(label) {}

  void OnCreate() override { Note("create"); }
  void OnStart() override { Note("start"); }
  void OnPhysicsStep() override { Note("step"); }
  void OnFrame() override { Note("frame"); }
  void OnAfterFrame() override { Note("after"); }

 private:
  void Note(const char* moment) { journal_.push_back(label_ + "." + moment); }
  std::vector<std::string>& journal_;
  std::string label_;
};

}  // namespace engine::testing
