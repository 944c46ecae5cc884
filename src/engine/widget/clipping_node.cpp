/*
 * Draws a stencil node into the renderer's stencil, then its own tree through it. The stencil is
 * held outside the child list, so entering, leaving and cleanup are passed on to it by hand.
 */
#include "engine/widget/clipping_node.h"

#include "engine/render/renderer.h"

namespace engine {

Ref<ClippingNode> ClippingNode::Create(Node* stencil) {
  return MakeRef<ClippingNode>(stencil);
}

void ClippingNode::SetStencil(Node* stencil) {
  // The old stencil leaves the stage while stencil_ still holds it; the assignment below may drop
  // its last reference.
  if (stencil_ && IsRunning()) {
    stencil_->OnExit();
  }
  stencil_ = stencil;
  if (stencil_ && IsRunning()) {
    stencil_->OnEnter();
  }
}

void ClippingNode::OnEnter() {
  Node::OnEnter();
  if (stencil_) {
    stencil_->OnEnter();
  }
}

void ClippingNode::OnExit() {
  if (stencil_) {
    stencil_->OnExit();
  }
  Node::OnExit();
}

void ClippingNode::Cleanup() {
  if (stencil_) {
    stencil_->Cleanup();
  }
  Node::Cleanup();
}

void ClippingNode::Visit(Renderer& renderer, const DrawContext& parent) {
  if (!IsVisible()) {
    return;
  }
  const DrawContext self = SelfContext(parent);
  // Without a stencil the tree is drawn unclipped, even when inverted_ is set.
  if (!stencil_) {
    DrawTree(renderer, self);
    return;
  }
  renderer.BeginStencilShape(threshold_);
  // The stencil is placed in this node's space and drawn whole, whatever its own opacity.
  stencil_->Visit(renderer, {self.transform, 255, kWhite});
  renderer.EndStencilShape(inverted_);
  DrawTree(renderer, self);
  // Pairs with BeginStencilShape; both early returns come before that call, so the stack stays
  // balanced.
  renderer.PopStencil();
}

}  // namespace engine
