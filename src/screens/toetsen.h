#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "scene/handle.h"
#include "scene/math.h"
#include "scene/widgets.h"

class Spel;

// Playing with keys alone: the cursor on the ball, what changes a line under it, the zoom,
// and what the page's live region says. The front end owns it beside the game, tells it of
// the board's keyboard focus and of every key on the board, and reads what to say.
class ToetsBediening {
 public:
  enum class Toets { Op, Neer, Links, Rechts, Wissel, Inzoomen, Uitzoomen, VolgendCijfer, VorigCijfer };

  explicit ToetsBediening(Spel& spel) : spel_(spel) {}

  // The board has keyboard focus, or no longer: the cursor is drawn only meanwhile.
  void Focus(bool heeft);
  // A key on the board. False when the board is not being played (a panel over it, a build,
  // a hint running).
  bool Druk(Toets toets);
  // After a press of button `knop` of the scene: a hint that found nothing says so.
  void NaKnop(scene::WidgetHandle knop);
  // After every frame and input: what the game did by itself (a hint's end, the solved board,
  // a puzzle being made and made), said once as it happens.
  void Kijk(int scene);

  // The arrows that bring the cursor from where it is to line `lijn` (for tests that play by
  // keys to a line they choose).
  std::vector<Toets> WegNaar(int lijn) const;

  // The board is shown and built, so the keys play it.
  bool Speelbaar() const;
  bool CursorGetoond() const { return getoond_; }
  int CursorLijn() const { return lijn_; }
  // The last text to say, and a count that moves with each new one.
  const std::string& Uitspraak() const { return uitspraak_; }
  std::uint64_t UitspraakTeller() const { return teller_; }

 private:
  void Zeg(std::string tekst);
  // The cursor's pieces made (once per scene), placed on its line and shown as focus says.
  void ToonCursor();
  // The ball turns so the cursor stands in the middle: smoothly, or at once when the device
  // asks for reduced motion.
  void DraaiNaarCursor();
  scene::Quat BalNu() const;

  Spel& spel_;
  int scene_ = -1;
  int lijn_ = 0;
  bool focus_ = false;
  bool getoond_ = false;
  // The cursor's two markers on the current scene.
  scene::Handle merk_[2] = {scene::kNone, scene::kNone};
  // The ball's turn the cursor is turning to, and when that turn ends.
  scene::Quat doel_{};
  double draai_tot_ = 0;
  bool draait_ = false;
  int cijfer_ = 0;  // the disc the last jump to a number went to
  // What the game had done at the last look.
  bool hint_liep_ = false;
  bool opgelost_ = false;
  bool wachtte_ = false;
  bool gebouwd_ = false;
  std::string uitspraak_;
  std::uint64_t teller_ = 0;
};
