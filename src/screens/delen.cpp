#include <string>

#include "puzzles/puzzel_adres.h"
#include "screens/panelen.h"
#include "screens/teksten.h"

void Panelen::DeelSpel(int nummer) {
  const Taal taal = TaalVanCode(platform_.device.LanguageTag());
  platform_.widgets.SetShown(SpelLijstGedeeld_, false);
  platform_.device.Share(Tekst(TekstSleutel::DeelTekst, taal) + std::to_string(nummer), AdresVan(nummer));
}

// The share sheet says for itself what it did; a copy to the clipboard is said here.
void Panelen::ToonGedeeld() {
  const std::optional<bool> gekopieerd = platform_.device.TakeCopied();
  if (!gekopieerd) return;
  const Taal taal = TaalVanCode(platform_.device.LanguageTag());
  platform_.widgets.SetText(SpelLijstGedeeld_,
                            Tekst(*gekopieerd ? TekstSleutel::LinkGekopieerd : TekstSleutel::LinkNietGekopieerd, taal));
  platform_.widgets.SetShown(SpelLijstGedeeld_, true);
}
