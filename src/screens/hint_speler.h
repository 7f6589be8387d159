#pragma once
#include "board/bord.h"
#include "hints/hint_zoeker.h"
#include "scene/platform.h"
#include "screens/bord_beeld.h"

// The hint player: hands the board to the search, and plays the hint it finds as one of the
// three routines — the turn, the blinking — whose last act hands the hint to the controller
// to apply. It holds the hint's working values and the strand stage's.
class HintSpeler {
 public:
  using Handle = scene::Handle;
  // Who applies the hint, as the routine's last act, to the line as it is then.
  class Einde {
   public:
    virtual void VoerHintUit(const HintDoel& doel) = 0;

   protected:
    ~Einde() = default;
  };
  // The hint being played: its line, and for a correction the wrong and the right state
  // (each also the slot of the piece that shows it); the piece coloured yellow.
  struct Waarden {
    int STNR = 0, FTST = 0, GDST = 0;
    Handle ZetKleur = scene::kNone;
  };

  // The hints turn the ball of `beeld` and blink its line pieces.
  HintSpeler(scene::Platform& platform, const BordBeeld& beeld, Einde& einde)
      : platform_(platform), beeld_(beeld), einde_(einde) {}

  // Searches the board; a hint found starts its routine (true), nothing found changes nothing.
  bool ZoekEnSpeel(const BordStand& bord);

  const Waarden& Werk() const { return waarden_; }
  const StrengWerk& Streng() const { return streng_; }

 private:
  void StartHint(const HintDoel& doel);
  void ZetHintPunt();
  void ZetHintStreep();
  void FouteLijnCorrectie();
  // A bullet or thick-line hint: the turn, then `stuk` blinks in yellow, then the change.
  void KnipperEnZet(const HintDoel& doel, Handle stuk);
  Handle Stuk(int lijn, int slot) const { return beeld_.StreepVerzameling()[lijn][slot]; }

  scene::Platform& platform_;
  const BordBeeld& beeld_;
  Einde& einde_;
  Waarden waarden_;
  StrengWerk streng_;
};
