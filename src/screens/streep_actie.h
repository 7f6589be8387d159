#pragma once
#include <array>

#include "board/topologie.h"
#include "scene/platform.h"

// The press handler of every line: each line's press target hands it the line's number. A
// short press that hardly moves is a tap, and a tap moves the line thin -> thick -> bullet ->
// thin.
class StreepActie : public scene::PressHandler {
 public:
  // The side of the controller a line's presses reach.
  class Eigenaar {
   public:
    // Presses count only once the build has ended: before, the tables a tap needs are not
    // all there.
    virtual bool NeemtTikken() const = 0;
    virtual void Tik(int lijn) = 0;

   protected:
    ~Eigenaar() = default;
  };

  StreepActie(Eigenaar& eigenaar, const scene::Clock& klok) : eigenaar_(&eigenaar), klok_(&klok) {}

  // `SN` is the line's number, its press target's tag.
  void PressBegin(int SN, scene::Vec2 pointer) override;
  void PressEnd(int SN, scene::Vec2 pointer) override;

  // Where and when a press on a line began. Each line keeps its own, so presses on different
  // lines do not disturb each other.
  struct Druk {
    // Game time in seconds; kept as the clock keeps it, so that a press of exactly the tap
    // limit is not rounded into a tap.
    double T1 = 0;
    float Xin = 0, Yin = 0;
  };

 private:
  Eigenaar* eigenaar_;
  const scene::Clock* klok_;
  std::array<Druk, AantalStrepen + 1> drukken_{};
};
