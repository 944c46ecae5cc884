/*
 * Holds one entry for each target with actions, in the order the targets first got one, and a map
 * from target to entry for lookup. Add stores and starts an action, Update steps it, and the
 * removals only empty its slot. Update drops emptied slots and finished entries after its stepping
 * walk, so positions hold still while actions call back into the manager.
 */
#include "engine/action/action_manager.h"

#include <algorithm>

namespace engine {

ActionManager::~ActionManager() {
  Clear();
}

ActionManager::Entry* ActionManager::Find(const Node* target) const {
  const auto found = byTarget_.find(target);
  return found == byTarget_.end() ? nullptr : found->second;
}

void ActionManager::Add(Action* action, Node* target) {
  if (action == nullptr || target == nullptr) {
    return;
  }
  Entry* entry = Find(target);
  if (entry == nullptr) {
    entries_.push_back(std::make_unique<Entry>());
    entry = entries_.back().get();
    entry->target = target;
    byTarget_[target] = entry;
  }
  // Stored before it starts, so the entry already owns it during StartWithTarget. One added while
  // its node is being stepped is reached in the same pass, as Update reads the size again on each
  // turn: with two actions held, the new one is slot 2.
  entry->actions.emplace_back(action);
  action->StartWithTarget(target);
}

void ActionManager::Remove(Action* action) {
  if (action == nullptr) {
    return;
  }
  for (auto& entry : entries_) {
    for (auto& held : entry->actions) {
      if (held.get() == action) {
        // The extra reference keeps the action alive through Stop once its slot is empty.
        Ref<Action> keep = held;
        held.reset();
        keep->Stop();
        return;
      }
    }
  }
}

void ActionManager::RemoveByTag(int tag, const Node* target) {
  if (Entry* entry = Find(target)) {
    for (auto& held : entry->actions) {
      if (held && held->Tag() == tag) {
        Ref<Action> keep = held;
        held.reset();
        keep->Stop();
        return;
      }
    }
  }
}

void ActionManager::RemoveAll(const Node* target) {
  if (Entry* entry = Find(target)) {
    for (auto& held : entry->actions) {
      if (held) {
        Ref<Action> keep = held;
        held.reset();
        keep->Stop();
      }
    }
  }
}

Action* ActionManager::ByTag(int tag, const Node* target) const {
  if (const Entry* entry = Find(target)) {
    for (const auto& held : entry->actions) {
      if (held && held->Tag() == tag) {
        return held.get();
      }
    }
  }
  return nullptr;
}

std::size_t ActionManager::Count(const Node* target) const {
  const Entry* entry = Find(target);
  if (entry == nullptr) {
    return 0;
  }
  return std::count_if(entry->actions.begin(), entry->actions.end(), [](const auto& held) { return bool(held); });
}

void ActionManager::Update(float dt) {
  updating_ = true;
  // Index loops throughout: actions may start or stop actions, and remove nodes, while they run.
  for (std::size_t e = 0; e < entries_.size(); ++e) {
    Entry* entry = entries_[e].get();
    if (!entry->target || !entry->target->IsRunning()) {
      continue;
    }
    Ref<Node> keep = entry->target;
    for (std::size_t a = 0; a < entry->actions.size(); ++a) {
      Ref<Action> action = entry->actions[a];
      if (!action) {
        continue;
      }
      action->Step(dt);
      // The step may itself have removed the action; the slot is then empty and Stop has already
      // run, so it is not called again here.
      if (action->IsDone() && entry->actions[a].get() == action.get()) {
        entry->actions[a].reset();
        action->Stop();
      }
    }
  }
  updating_ = false;
  for (auto& entry : entries_) {
    std::erase_if(entry->actions, [](const auto& held) { return !held; });
    if (entry->actions.empty()) {
      // The map loses its pointer first, so a node released below no longer finds this entry.
      byTarget_.erase(entry->target.get());
      finished_.push_back(std::move(entry));
    }
  }
  std::erase_if(entries_, [](const auto& entry) { return !entry; });
  // Released last: a node freed here may stop actions of its own on the way out.
  while (!finished_.empty()) {
    auto entry = std::move(finished_.back());
    finished_.pop_back();
    entry.reset();
  }
}

void ActionManager::Clear() {
  for (auto& entry : entries_) {
    for (auto& held : entry->actions) {
      if (held) {
        held->Stop();
      }
    }
  }
  byTarget_.clear();
  // The map is already empty and the entries move to a local, so nodes that call back while being
  // released find no entry.
  auto entries = std::move(entries_);
  entries_.clear();
  entries.clear();
}

}  // namespace engine
