#include <vector>

#include "engine/scene/node.h"
#include "table/table_base.h"
#include "ui/base_layer.h"
#include "ui/top_node_registry.h"

bool CTableBase::IsPopup(const engine::Node& child) {
  if (dynamic_cast<const ui::CBaseLayer*>(&child) != nullptr) {
    return true;
  }
  const ui::KeyBackLayerT_Manager* backKey = ui::KeyBackLayerT_Manager::Live();
  return backKey != nullptr && backKey->Contains(const_cast<engine::Node*>(&child));
}

bool CTableBase::HasOpenPopup() const {
  // Sorting the list of children, which Children() may do, changes nothing that the table shows.
  for (const engine::Ref<engine::Node>& child : const_cast<CTableBase*>(this)->Children()) {
    if (child->IsVisible() && IsPopup(*child)) {
      return true;
    }
  }
  return false;
}

void CTableBase::Visit(engine::Renderer& renderer, const engine::DrawContext& parent) {
  if (!IsVisible()) {
    return;
  }
  const engine::DrawContext self = SelfContext(parent);
  const engine::DrawContext forChildren = ChildContext(self);
  // A copy: a child's drawing never changes the list, but the popups are drawn after the rest in their own z order.
  const std::vector<engine::Ref<engine::Node>> children = Children();
  std::size_t i = 0;
  for (; i < children.size() && children[i]->LocalZOrder() < 0; ++i) {
    if (!IsPopup(*children[i])) {
      children[i]->Visit(renderer, forChildren);
    }
  }
  Draw(renderer, self);
  for (; i < children.size(); ++i) {
    if (!IsPopup(*children[i])) {
      children[i]->Visit(renderer, forChildren);
    }
  }
  for (const engine::Ref<engine::Node>& child : children) {
    if (IsPopup(*child)) {
      child->Visit(renderer, forChildren);
    }
  }
}

bool CTableBase::LetsTouch(const engine::Node& handler) const {
  if (&handler == this) {
    return !HasOpenPopup();
  }
  const engine::Node* child = &handler;
  while (child->Parent() != nullptr && child->Parent() != this) {
    child = child->Parent();
  }
  if (child->Parent() != this) {
    return true;
  }
  return IsPopup(*child) || !HasOpenPopup();
}
