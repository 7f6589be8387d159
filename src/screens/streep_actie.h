#pragma once
#include "scene/platform.h"

// The press handler of one line: a short press that hardly moves is a tap, and a tap moves
// the line thin -> thick -> bullet -> thin.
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

  StreepActie(Eigenaar& eigenaar, const scene::Clock& klok, int sn, int bs1, int bs2)
      : SN(sn), BS1(bs1), BS2(bs2), eigenaar_(&eigenaar), klok_(&klok) {}

  void PressBegin(scene::Vec2 pointer) override;
  void PressEnd(scene::Vec2 pointer) override;

  int SN;
  int BS1;
  int BS2;
  // Game time in seconds; kept as the clock keeps it, so that a press of exactly the tap
  // limit is not rounded into a tap.
  double T1 = 0;
  double T2 = 0;
  float Xin = 0, Yin = 0;
  float Xuit = 0, Yuit = 0;
  float Afstand = 0;

 private:
  Eigenaar* eigenaar_;
  const scene::Clock* klok_;
};
