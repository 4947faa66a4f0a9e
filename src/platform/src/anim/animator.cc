/*
 * Keeps named triggers, bools and floats in separate lists searched by name from the front.
 * Setters overwrite an entry or append a new one, and getters give false or 0 for a name that was
 * never set. Firing a trigger also appends its name to a log, which resetting the trigger leaves
 * as it is.
 */
#include "platform/anim/animator.h"

namespace engine {
namespace {

template <class Parameters>
auto* Find(Parameters& parameters, std::string_view name) {
  for (auto& parameter : parameters)
    if (parameter.name == name) return &parameter;
  // The null takes the type of data(), so const and non-const lists both deduce a single return
  // type.
  return static_cast<decltype(parameters.data())>(nullptr);
}

template <class Parameters, class T>
void Set(Parameters& parameters, std::string_view name, T value) {
  if (auto* parameter = Find(parameters, name)) {
    parameter->value = value;
    return;
  }
  parameters.push_back({std::string(name), value});
}

template <class Parameters>
auto Read(const Parameters& parameters, std::string_view name) {
  const auto* parameter = Find(parameters, name);
  return parameter ? parameter->value : decltype(parameter->value){};
}

}  // namespace

void Animator::SetTrigger(std::string_view name) {
  Set(triggers_, name, true);
  // Logged on each call, even if the trigger is already set: two calls add two entries.
  firedTriggers_.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) {
  if (auto* trigger = Find(triggers_, name)) trigger->value = false;
}

bool Animator::IsTriggerSet(std::string_view name) const {
  return Read(triggers_, name);
}

void Animator::SetBool(std::string_view name, bool value) {
  Set(bools_, name, value);
}

bool Animator::GetBool(std::string_view name) const {
  return Read(bools_, name);
}

void Animator::SetFloat(std::string_view name, float value) {
  Set(floats_, name, value);
}

float Animator::GetFloat(std::string_view name) const {
  return Read(floats_, name);
}

}  // namespace engine
