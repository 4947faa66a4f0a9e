// Drives a model's animation by named parameters: the craft banks and pitches by the floats "X" and
// "Y", its wing trail by the bool "Trail", buttons fire the trigger "click". There is no state
// machine; the renderer may read the parameters, and tests read the record of fired triggers.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/instance_list.h"

namespace engine {

class Animator : public Component, public InstanceList<Animator> {
 public:
  Animator() : InstanceList(this) {}

  // A trigger stays set until reset, since nothing here consumes it.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;

  // Reading a parameter never set gives false or 0.
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;

  // Every SetTrigger, in order, until cleared.
  const std::vector<std::string>& firedTriggers() const { return firedTriggers_; }
  void ClearFiredTriggers() { firedTriggers_.clear(); }
  // Calls `seen` on each trigger fired since the last call that used the same `cursor`, which
  // starts at 0 and also survives the record being cleared; for readers that react to new triggers.
  template <class OnTrigger>
  void ForEachFiredSince(size_t& cursor, OnTrigger&& seen) const {
    if (firedTriggers_.size() < cursor) cursor = 0;  // the record was cleared
    for (; cursor < firedTriggers_.size(); ++cursor) seen(firedTriggers_[cursor]);
  }

 private:
  template <class T>
  struct Parameter {
    std::string name;
    T value;
  };

  // A handful of parameters each, so a linear search beats hashing, and setting an existing one
  // every frame allocates nothing.
  std::vector<Parameter<bool>> triggers_;
  std::vector<Parameter<bool>> bools_;
  std::vector<Parameter<float>> floats_;
  std::vector<std::string> firedTriggers_;
};

}  // namespace engine
