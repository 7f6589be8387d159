#include "puzzles/opslag_sleutels.h"
#include "screens/panelen.h"

namespace {

bool IsSchema(int k) { return k >= 1 && k <= 5; }

// Blue, when no scheme of ours is stored.
constexpr int kEersteSchema = 3;

}  // namespace

// Only scheme k's marker shows.
void Panelen::ToonDuim(int k) {
  for (int i = 1; i <= 5; ++i) platform_.widgets.SetShown(Duimen_[static_cast<std::size_t>(i - 1)], i == k);
}

int Panelen::Schema() const { return IsSchema(SchermKleur_) ? SchermKleur_ : 0; }

void Panelen::VeranderKleur(int Kleur) {
  if (IsSchema(Kleur)) ToonDuim(Kleur);
  SchermKleur_ = Kleur;
  platform_.store.Write(sleutel::SchermKleur, Kleur);
}

bool Panelen::HerstelSchermKleur() {
  const int opgeslagen = platform_.store.Read(sleutel::SchermKleur);
  if (opgeslagen < 1) {
    // The very first start: blue, stored before the explanation opens, so closing the game
    // during the opening still leaves a normal start for next time.
    platform_.widgets.SetShown(KnoppenCanvas_, false);
    VeranderKleur(kEersteSchema);
    return true;
  }
  // A scheme no button of ours stores: the default one, stored, rather than no scheme at
  // all with every marker on show.
  if (!IsSchema(opgeslagen)) {
    VeranderKleur(kEersteSchema);
    return false;
  }
  SchermKleur_ = opgeslagen;
  ToonDuim(opgeslagen);
  return false;
}
