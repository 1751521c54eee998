/*
 * Keeps two weights for each blend shape, one set directly and one by an animation, and turns the
 * pair into the share that is drawn. The list gets its size when a setter runs, so the readers
 * take a missing entry as zero.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

namespace cd {

void MeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (Weight* found = FindWeight(index)) found->set = weight;
}

float MeshRenderer::GetBlendShapeWeight(int index) const {
  return index >= 0 && index < std::ssize(weights_) ? weights_[index].set : 0.0f;
}

void MeshRenderer::SetAnimatedWeight(int index, float weight) {
  if (Weight* found = FindWeight(index)) found->animated = weight;
}

float MeshRenderer::ShapeShare(std::size_t index) const {
  if (index >= weights_.size()) return 0.0f;
  // Weights of 30 and 80 give 0.8; anything above 100 gives 1.
  return std::clamp(std::max(weights_[index].set, weights_[index].animated) / 100.0f, 0.0f, 1.0f);
}

MeshRenderer::Weight* MeshRenderer::FindWeight(int index) {
  if (!mesh || mesh->parts().empty()) return nullptr;
  // Sizing on each call follows a change of `mesh`, which is a public field. The first part
  // decides how many shapes there are, and existing weights keep their index.
  weights_.resize(mesh->parts().front().shapes.size());
  return index >= 0 && index < std::ssize(weights_) ? &weights_[index] : nullptr;
}

}  // namespace cd
