// Shows its children only where a stencil node draws (pixels with alpha above the threshold); nests.
#pragma once

#include "engine/scene/node.h"

namespace engine {

class ClippingNode : public Node {
 public:
  static Ref<ClippingNode> Create(Node* stencil = nullptr);
  explicit ClippingNode(Node* stencil) : stencil_(stencil) {}

  void SetStencil(Node* stencil);
  Node* Stencil() const { return stencil_.get(); }
  // 1 (the default) uses the stencil's whole shape; below 1, only pixels whose alpha exceeds it.
  void SetAlphaThreshold(float threshold) { threshold_ = threshold; }
  float AlphaThreshold() const { return threshold_; }
  void SetInverted(bool inverted) { inverted_ = inverted; }
  bool IsInverted() const { return inverted_; }

  void Visit(Renderer& renderer, const DrawContext& parent) override;
  void OnEnter() override;
  void OnExit() override;
  // The stencil is no child, but its actions and timers end with the node's: a running action keeps its node.
  void Cleanup() override;

 private:
  Ref<Node> stencil_;
  float threshold_ = 1;
  bool inverted_ = false;
};

}  // namespace engine
