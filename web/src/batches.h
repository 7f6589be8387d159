#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "scene/scene_graph.h"

// The visible scene sorted into instance lists, one per (root, shape, material), and the
// digits of labels into one glyph list per root. Placements are relative to the root object,
// so turning a root (the ball) changes no list: only the root's own placement is read anew
// at every draw. Lists are rebuilt only when something below a root, or a root's look,
// changed.
struct Batch {
  scene::Handle root = scene::kNone;
  scene::Shape shape = scene::Shape::Group;
  scene::MaterialId material = scene::kNoMaterial;
  // Per instance: position (3), rotation x, y, z, w (4), scale (3); for glyphs also the
  // colour (4), the digit and its offset across the label (2).
  std::vector<float> data;
  bool changed = false;  // the last rebuild wrote other data than the one before it
  // A sphere in the root's space holding every instance.
  scene::Vec3 centre;
  float radius = 0;
};

inline constexpr int kInstanceFloats = 10;
inline constexpr int kGlyphFloats = 16;
// Half the side of the background's square, at scale 1.
inline constexpr float kBackgroundHalfSize = 400;

class Batches {
 public:
  // True when the lists were rebuilt; batches whose data changed are marked.
  bool Update(const scene::SceneGraph& graph);
  // A batch keeps its place in the list for good; one with nothing to draw is empty.
  const std::vector<Batch>& All() const { return batches_; }

 private:
  struct Placement {
    scene::Vec3 position;
    scene::Quat rotation;
    scene::Vec3 scale{1, 1, 1};
  };
  // Of the objects without a parent at the last rebuild, by slot: few among many.
  struct RootLook {
    std::int32_t slot = -1;
    bool alive = false, shown = false;
    scene::MaterialId material = scene::kNoMaterial;
  };

  bool NeedsRebuild(const scene::SceneGraph& graph);
  void Rebuild(const scene::SceneGraph& graph);
  void Collect(const scene::SceneGraph& graph, scene::Handle root, scene::Handle h, const Placement& at);
  Batch& BatchFor(scene::Handle root, scene::Shape shape, scene::MaterialId material);
  // The instance at `at`, followed by `extra`.
  void Write(Batch& b, const Placement& at, std::initializer_list<float> extra);
  static RootLook LookOf(const scene::SceneGraph& graph, scene::Handle h);

  std::vector<Batch> batches_;
  // Per batch, how much of its data the rebuild under way has written: a rebuild writes over
  // the data in place, so no second copy is kept to tell what changed.
  std::vector<std::size_t> written_;
  std::vector<RootLook> root_looks_;
  std::uint32_t seen_changes_ = 0;
  std::int32_t seen_capacity_ = -1;
};
