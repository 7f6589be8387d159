#pragma once
// A built game on a later start (a colour is stored, so no explanation opens by itself),
// with the screen state read back the way a player sees it.
#include <ostream>
#include <string>

#include "lib/spel_op_bal.h"

// Which of the four panels are on screen, and where the background stands.
struct Scherm {
  bool knoppen = false;
  bool menu = false;
  bool uitleg = false;
  bool meer_spellen = false;
  float achtergrond_y = 0;
};
inline bool operator==(const Scherm& a, const Scherm& b) {
  return a.knoppen == b.knoppen && a.menu == b.menu && a.uitleg == b.uitleg && a.meer_spellen == b.meer_spellen &&
         a.achtergrond_y == b.achtergrond_y;
}
inline std::ostream& operator<<(std::ostream& os, const Scherm& s) {
  return os << "{buttons " << s.knoppen << ", menu " << s.menu << ", explanation " << s.uitleg << ", more games "
            << s.meer_spellen << ", background y " << s.achtergrond_y << "}";
}

inline const Scherm kSpel{true, false, false, false, 1};
inline const Scherm kOpening{false, false, false, false, 1};
inline const Scherm kMenu{false, true, false, false, 6};
inline const Scherm kMeerSpellen{false, false, false, true, 6};
inline const Scherm kUitleg{false, false, true, false, 6};

struct SchermenOpBal : SpelOpBal {
  void BouwLatereStart() {
    store.Write("SchermKleur", 3);
    StartEnBouw();
  }
  // A first start with the way to every panel open, as a later start leaves it: the
  // explanation that the first start opens by itself 2.5 seconds on then comes over whatever
  // the player has opened by then.
  void BouwEersteStartMetKnoppen() {
    StartEnBouw();
    platform.widgets.SetShown(Panelen().KnoppenCanvas(), true);
  }
  // The progress as the menu reads it, set straight on the shared fields.
  void ZetStand(int nummer, int basis, int fouten) {
    Bord().SpelNummer = nummer;
    Bord().BasisFoutTeller = basis;
    Bord().FoutTeller = fouten;
  }

  Scherm Nu() {
    const scene::Widgets& w = platform.widgets;
    return {w.Visible(Panelen().KnoppenCanvas()), w.Visible(Panelen().MenuCanvas()),
            w.Visible(Panelen().StartUitlegCanvas()), w.Visible(Panelen().TavrinSpellenCanvas()),
            platform.scene.LocalPosition(Beeld().Achtergrond()).y};
  }
  const std::string& Opschrift(scene::WidgetHandle label) const { return platform.widgets.Text(label); }
  bool Getoond(scene::WidgetHandle widget) const { return platform.widgets.Visible(widget); }
  bool DrukOp(const std::string& naam) { return Druk(platform.widgets.Find(naam)); }
};
