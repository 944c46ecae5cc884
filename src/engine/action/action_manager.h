// Runs the actions of every node once a frame. A node's actions keep it alive and wait while it is off stage.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/action/action.h"

namespace engine {

class ActionManager {
 public:
  ActionManager() = default;
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;
  ~ActionManager();

  void Add(Action* action, Node* target);
  void Remove(Action* action);
  void RemoveByTag(int tag, const Node* target);
  void RemoveAll(const Node* target);
  Action* ByTag(int tag, const Node* target) const;
  std::size_t Count(const Node* target) const;
  // Steps every action of every node on stage, in the order they were started.
  void Update(float dt);
  // Drops everything (at shutdown).
  void Clear();

 private:
  struct Entry {
    Ref<Node> target;
    std::vector<Ref<Action>> actions;
  };
  Entry* Find(const Node* target) const;

  std::vector<std::unique_ptr<Entry>> entries_;
  std::unordered_map<const Node*, Entry*> byTarget_;
  std::vector<std::unique_ptr<Entry>> finished_;
  bool updating_ = false;
};

}  // namespace engine
