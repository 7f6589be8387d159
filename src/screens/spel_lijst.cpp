/*
 * Draws the puzzle list from the progress and handles the ways out of it, to the menu or to the
 * explanation and back. NaarSpelLijst refreshes the numbers, ticks, generated puzzles, today's
 * puzzle and statistics at each opening, while the methods that return to the list only show it
 * again as it was. The flag uitleg_van_lijst_ links UitlegVanLijst to SluitUitleg, so that closing
 * the explanation leads back to where it was opened.
 */
#include <string>
#include <utility>

#include "puzzles/catalogus.h"
#include "puzzles/dag_markeringen.h"
#include "screens/panelen.h"
#include "screens/statistiek_tekst.h"
#include "screens/teksten.h"
#include "screens/uitspraken.h"

namespace {
// The current puzzle's number and ring in the colour of the focus outline and the progress bar.
constexpr scene::Rgba kHuidig{1.0F, 0.85F, 0.1F, 1};
constexpr scene::Rgba kAnder{1, 1, 1, 1};
}  // namespace

// Opened from the menu, over the same background, with the texts the menu set; the button
// panel stays hidden.
void Panelen::NaarSpelLijst(const OpslagSpellen& voortgang) {
  scene::Widgets& scherm = platform_.widgets;
  scherm.SetShown(MenuCanvas_, false);
  scherm.SetShown(SpelLijstCanvas_, true);
  const Taal taal = TaalVanCode(platform_.device.LanguageTag());
  for (int n = 1; n <= AantalPuzzels; ++n) {
    // If the current puzzle's number is above AantalPuzzels, no cell in this grid is marked; the
    // buttons below may carry the mark instead.
    const bool huidig = n == voortgang.Bord.SpelNummer;
    scherm.SetColour(SpelLijstNummers_[n], huidig ? kHuidig : kAnder);
    scherm.SetShown(SpelLijstVinkjes_[n], voortgang.IsOpgelost(n));
    // The colour and the tick, in words.
    scherm.SetAccessibleName(SpelLijstNummers_[n], NaamLijstCel(n, voortgang.IsOpgelost(n), huidig, taal));
  }
  const int meer = voortgang.HoogsteGemaakt();
  scherm.SetText(SpelLijstMeer_, Tekst(TekstSleutel::MeerGemaakt, taal) + std::to_string(meer) + "\n" +
                                     Tekst(TekstSleutel::GemaaktOpgelost, taal) +
                                     std::to_string(voortgang.GemaaktOpgelost()));
  // Marked only if the current puzzle is the highest one reached; a lower generated puzzle leaves
  // this button white.
  scherm.SetColour(SpelLijstMeer_, meer == voortgang.Bord.SpelNummer ? kHuidig : kAnder);
  scherm.SetShown(SpelLijstDelen_, platform_.device.SharingWay() != scene::Device::Sharing::None);
  // Clears away the message about an earlier copy, which would otherwise still show at a new
  // opening.
  scherm.SetShown(SpelLijstGedeeld_, false);
  const int nieuw = voortgang.NieuwGemaakt();
  // A 0 means there is no new puzzle to offer, so the button goes and its caption is left alone.
  scherm.SetShown(SpelLijstNieuw_, nieuw != 0);
  if (nieuw != 0) scherm.SetText(SpelLijstNieuw_, Tekst(TekstSleutel::NieuwGemaakt, taal) + std::to_string(nieuw));
  ToonVandaag(voortgang, taal);
  scherm.SetText(SpelLijstStatistiek_, StatistiekTekst(voortgang, VandaagsDag(platform_.device), taal));
}

// The date is asked again at every opening: the list may open after midnight, or after the
// clock or the time zone changed.
void Panelen::ToonVandaag(const OpslagSpellen& voortgang, Taal taal) {
  scene::Widgets& scherm = platform_.widgets;
  const int vandaag = VandaagsDag(platform_.device);
  scherm.SetShown(SpelLijstVandaag_, vandaag != 0);
  // The old caption and tick may stay as they are behind the hidden button, since an opening with
  // a valid day writes them all again.
  if (vandaag == 0) return;
  const scene::LocalDate datum = platform_.device.Today();
  const DagSeries series = voortgang.Dagen(vandaag);
  const bool opgelost = voortgang.IsOpgelost(vandaag);
  const bool huidig = vandaag == voortgang.Bord.SpelNummer;
  const std::string regels[3] = {Tekst(TekstSleutel::VandaagPuzzel, taal), DatumTekst(datum.year, datum.month, datum.day, taal),
                                 SerieTekst(series, taal)};
  // Three lines on the button: the title, the date and the runs of days.
  scherm.SetText(SpelLijstVandaag_, regels[0] + "\n" + regels[1] + "\n" + regels[2]);
  scherm.SetColour(SpelLijstVandaag_, huidig ? kHuidig : kAnder);
  scherm.SetShown(SpelLijstVandaagVinkje_, opgelost);
  // The same three parts as the caption, but joined by commas, with the solved and current state
  // put in words before the runs of days.
  scherm.SetAccessibleName(SpelLijstVandaag_, NaamLijstVandaag(regels[0] + ", " + regels[1], opgelost, huidig, taal) + ", " +
                                                  regels[2]);
}

void Panelen::SluitSpelLijst() { platform_.widgets.SetShown(SpelLijstCanvas_, false); }

void Panelen::UitlegVanLijst() {
  SluitSpelLijst();
  // This must come before the two steps below: it clears the flag and gives the back button the
  // caption for the game.
  PresenteerUitleg();
  uitleg_van_lijst_ = true;
  platform_.widgets.SetText(TerugNaarSpelText_,
                            Tekst(TekstSleutel::TerugNaarLijst, TaalVanCode(platform_.device.LanguageTag())));
}

bool Panelen::SluitUitleg() {
  // Reads and clears the flag in one step, so a second call answers false. On false nothing has
  // been hidden, and the caller still has to close the explanation.
  if (!std::exchange(uitleg_van_lijst_, false)) return false;
  platform_.widgets.SetShown(StartUitlegCanvas_, false);
  platform_.widgets.SetShown(SpelLijstCanvas_, true);
  return true;
}

// The menu comes back with the labels and bar it had, without a new call to PresenteerMenu.
void Panelen::TerugVanSpelLijst() {
  SluitSpelLijst();
  platform_.widgets.SetShown(MenuCanvas_, true);
}
