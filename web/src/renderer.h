#pragma once
#include <GLES3/gl3.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "batches.h"
#include "far_side.h"
#include "occlusion.h"
#include "shaders.h"
#include "view.h"

// Draws the scene graph with WebGL2: one instanced draw per batch, instance data uploaded
// only for batches whose data changed. Needs a current context.
class Renderer {
 public:
  Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws when the scene, the camera or the canvas changed since the last drawing; an
  // undrawn frame keeps showing the last one. `moving`: the game goes on at the next frame
  // (a finger is down, a routine runs). A picture that only the ball's turn or the camera
  // changed is then drawn with coarser shapes, and the first drawing after that, when
  // nothing moves any more, draws the same picture in full again.
  void Render(const scene::SceneGraph& graph, const View& view, int pixel_width, int pixel_height, bool moving);
  // Of the last drawing.
  int DrawCalls() const { return draw_calls_; }
  int Triangles() const { return triangles_; }
  // Drawings so far; an undrawn frame adds none.
  int Pictures() const { return pictures_; }
  // Whether what cannot be seen is left out: the far side of the ball and the background
  // around everything else. Either way the picture is the same; the next frame draws anew.
  void LeaveOutHidden(bool on);

 private:
  // The shapes in full and coarse, one after the other in the same buffers.
  enum class Detail { Full, Coarse };
  struct MeshBuffers {
    struct Range {
      GLsizei first = 0, count = 0;  // in indices
    };
    GLuint vertices = 0, indices = 0;
    Range full, coarse;
    const Range& Of(Detail d) const { return d == Detail::Full ? full : coarse; }
  };
  struct GpuBatch {
    GLuint vao = 0, instances = 0;
    GLsizei count = 0;
    bool culled = false;     // the buffer holds only the instances marked in `seen`
    std::vector<bool> seen;  // of the last culled drawing
  };

  static MeshBuffers Load(const struct Mesh& full, const struct Mesh& coarse);
  const MeshBuffers& MeshFor(scene::Shape shape) const;
  void Upload(const Batch& batch, const std::vector<float>& data, GpuBatch& gpu);
  bool Unchanged(const scene::SceneGraph& graph, const View& view, int pixel_width, int pixel_height) const;
  static scene::Rgba ColourOf(const scene::SceneGraph& graph, const Batch& batch);
  // Every shape batch; batch `backdrop` only within `box` when there is one.
  void DrawShapes(const scene::SceneGraph& graph, const View& view, int backdrop, const std::optional<PixelBox>& box);
  void DrawShape(const scene::SceneGraph& graph, const View& view, std::size_t i);
  void DrawGlyphs(const scene::SceneGraph& graph, const View& view);
  // With the bound vertex array, in the detail of the drawing under way.
  void DrawInstances(const MeshBuffers& mesh, GLsizei instances);
  void SetRoot(const scene::SceneGraph& graph, scene::Handle root, GLint position, GLint rotation, GLint scale) const;

  Batches batches_;
  FarSide far_side_;
  std::vector<GpuBatch> gpu_;
  // Scratch of the culling: what it marks, and the instance data of those.
  std::vector<bool> seen_;
  std::vector<float> seen_data_;
  MeshBuffers ball_, bullet_, rod_, disc_, marker_, plane_, glyph_;
  ShapeProgram shapes_;
  GlyphProgram glyphs_;
  GLuint atlas_ = 0;

  std::uint64_t drawn_changes_ = ~std::uint64_t{0};
  View drawn_view_;
  int drawn_width_ = 0, drawn_height_ = 0;
  Detail detail_ = Detail::Full;  // of the last drawing
  int draw_calls_ = 0;
  int triangles_ = 0;
  int pictures_ = 0;
  bool leave_out_hidden_ = true;
  std::optional<scene::Rgba> flat_;  // the colour of the last picture when it was one flat colour
};
