#include "puzzles/opslag_sleutels.h"
#include "screens/spel_opzet.h"

namespace {

constexpr std::string_view kSchermKleur = sleutel::SchermKleur;

// Scheme k (1..5): the ball and the background take its material and only its marker shows.
void PasSchemaToe(SpelOpzet& o, int k) {
  const SpelOpzet::Materiaal materialen[5] = {o.Rood, o.Groen, o.Blauw, o.Grijs, o.Zwart};
  const scene::WidgetHandle duimen[5] = {o.DuimRood, o.DuimGroen, o.DuimBlauw, o.DuimGrijs, o.DuimZwart};
  scene::Platform& p = o.Omgeving();
  p.scene.SetMaterial(o.Bal, materialen[k - 1]);
  p.scene.SetMaterial(o.Achtergrond, materialen[k - 1]);
  for (int i = 1; i <= 5; ++i) p.widgets.SetShown(duimen[i - 1], i == k);
}

bool IsSchema(int k) { return k >= 1 && k <= 5; }

}  // namespace

void SpelOpzet::VeranderKleur(int Kleur) {
  if (IsSchema(Kleur)) PasSchemaToe(*this, Kleur);
  SchermKleur = Kleur;
  platform_.store.Write(kSchermKleur, Kleur);
  TerugNaarSpel();
}

void SpelOpzet::HerstelSchermKleur() {
  const int opgeslagen = platform_.store.Read(kSchermKleur);
  if (opgeslagen < 1) {
    // The very first start: blue, stored before the explanation opens, so closing the game
    // during the opening still leaves a normal start for next time.
    platform_.widgets.SetShown(KnoppenCanvas, false);
    SchermKleur = 3;
    platform_.store.Write(kSchermKleur, 3);
    PasSchemaToe(*this, 3);
    HetBegin();
    return;
  }
  if (!IsSchema(opgeslagen)) {
    // A scheme no button of ours stores: the default one, stored, rather than no scheme at
    // all with every marker on show.
    SchermKleur = 3;
    platform_.store.Write(kSchermKleur, 3);
    PasSchemaToe(*this, 3);
    return;
  }
  SchermKleur = opgeslagen;
  PasSchemaToe(*this, opgeslagen);
}
