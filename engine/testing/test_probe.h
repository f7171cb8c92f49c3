// Test helpers: a component that writes each life-cycle call it gets to a
// shared log, so tests can compare the order of calls.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine::testing {

using CallLog = std::shared_ptr<std::vector<std::string>>;

inline CallLog NewLog() { return std::make_shared<std::vector<std::string>>(); }

class Probe : public Component {
 public:
  Probe(CallLog log, std::string label) : log_(std::move(log)), label_(std::move(label)) {}

  void OnCreate() override { Write("create"); }
  void OnEnabled() override { Write("enable"); }
  void OnStart() override { Write("start"); }
  void OnUpdate() override { Write("update"); }
  void OnLateUpdate() override { Write("late"); }
  void OnDisabled() override { Write("disable"); }
  void OnDestroyed() override { Write("destroy"); }
  void OnFocus(bool focused) override { Write(focused ? "focus" : "blur"); }
  void OnChildrenChanged() override { Write("children"); }

  const std::string& Label() const { return label_; }

 private:
  void Write(const std::string& what) { log_->push_back(what + " " + label_); }

  CallLog log_;
  std::string label_;
};

}  // namespace engine::testing
