#pragma once
#include <array>

#include "board/bord.h"
#include "board/topologie.h"
#include "scene/scene_graph.h"

// The ball's build: the disc objects with their number markers (build frame 1) and the
// lines with their four pieces (frame 4), made from the scene's templates. Each is one frame's
// work; its working values are its own and gone when it returns, and the tables it needs are
// the topology's.
class BalBouw {
 public:
  using Handle = scene::Handle;
  using Schijven = std::array<Handle, 273>;
  using Strepen = std::array<std::array<Handle, 4>, 811>;
  // The templates, as the scene assigns them.
  struct Sjablonen {
    Handle DeSchijf = scene::kNone;
    Handle NummerText = scene::kNone;
    Handle StipNummer = scene::kNone;
    Handle Streep = scene::kNone;
    Handle Punt = scene::kNone;
    Handle PuntTransparant = scene::kNone;
  };

  // Every disc and line piece becomes a child of the ball's root `Centrum`.
  BalBouw(scene::SceneGraph& scene, Handle Centrum, const Sjablonen& sjablonen)
      : scene_(scene), centrum_(Centrum), sjablonen_(sjablonen) {}

  // The disc walk over the 180 small triangles: every disc object, and a number marker on
  // each disc whose puzzle value is 0..5.
  void MaakAlleSchijven(const SchijfRij& SchijfWaarden, Schijven& DeSchijven, Schijven& CijferSchijf) const;
  // Every line between two discs of the walk, numbered in the walk's order (the topology's
  // LijnSchijven), showing its saved state. The press targets get their handlers from the
  // controller, which owns them.
  void MaakAlleStrepen(const Schijven& DeSchijven, const StandRij& SpeelWaarden, Strepen& StreepVerzameling) const;

 private:
  struct Driehoek {
    scene::Vec3 hoek1, hoek2, hoek3;
  };
  void MaakSchijf(int DriehoekNummer, const Driehoek& d, const SchijfRij& waarden, Schijven& schijven,
                  Schijven& cijfers) const;
  void MaakSchijfVijfKant(int DriehoekNummer, const Driehoek& d, const SchijfRij& waarden, Schijven& schijven,
                          Schijven& cijfers) const;
  void MaakSchijfCenter(int SchijfT, const Driehoek& d, const SchijfRij& waarden, Schijven& schijven,
                        Schijven& cijfers) const;
  // Disc SchijfNummer at the direction of (X, Y, Z), on the ball's surface.
  void ProduceerSchijf(int SchijfNummer, scene::Vec3 XYZ, const SchijfRij& waarden, Schijven& schijven,
                       Schijven& cijfers) const;
  void MaakLijn(int StreepNr, int d, int B, const Schijven& schijven, const StandRij& SpeelWaarden,
                  Strepen& strepen) const;

  scene::SceneGraph& scene_;
  Handle centrum_;
  const Sjablonen& sjablonen_;
};
