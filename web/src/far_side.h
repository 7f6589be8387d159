#pragma once
#include <vector>

#include "batches.h"
#include "scene/scene_graph.h"
#include "view.h"

// Instances that an opaque ball body of their own root hides wholly from the camera: about
// half of the discs and line pieces at any turn of the ball. They need not be drawn.
class FarSide {
 public:
  // After the batches were rebuilt: for every instance around a ball body, how far past the
  // body's horizon it still shows.
  void Prepare(const std::vector<Batch>& batches);
  // Marks in `seen` the instances of batch `i` that the camera can see; false, leaving `seen`
  // alone, when that may be all of them.
  bool Cull(const scene::SceneGraph& graph, const std::vector<Batch>& batches, std::size_t i, const View& view,
            std::vector<bool>& seen) const;

 private:
  struct Body {
    int batch = -1;
    scene::Vec3 centre;  // in the root's space
    float radius = 0;
  };
  // An instance seen from the body's centre: its direction, and the angle beyond the horizon
  // over which some of it may still show, with its cosine and sine.
  struct Reach {
    scene::Vec3 direction;
    float past = kHalfTurn, cos_past = -1, sin_past = 0;
  };
  static constexpr float kHalfTurn = 3.14159265F;
  struct Table {
    Body body;
    std::vector<Reach> instances;  // empty when the batch is not culled
  };

  static Body BodyOf(const std::vector<Batch>& batches, scene::Handle root);
  std::vector<Table> tables_;
};
