#pragma once

// A reload of the scene, as the game asks for one: every scene object is discarded and the
// scene start runs again as the next frame, never in the middle of the operation that asked.
namespace scene {

class SceneReload {
 public:
  virtual void RequestReload() = 0;

 protected:
  ~SceneReload() = default;
};

}  // namespace scene
