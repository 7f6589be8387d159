#pragma once
#include <string>
#include <string_view>

// Every word the panels show, per text key and language. The menu and the explanation ask
// for the device's language each time they open.
enum class Taal { Engels, Nederlands, Frans, Spaans, Portugees, Duits, Italiaans, Overig };

enum class TekstSleutel {
  MenuTitel,         // followed by the puzzle number
  VoortgangsBalk,
  TerugNaarSpel,
  Felicitatie,       // followed by the puzzle number
  HerstartSpel,
  MeerSpellen,
  VolgendSpel,
  VorigSpel,
  MeerSpellenTerug,
  Welkom,
  Regels,
  // Our own texts beyond the panels' labels: the note of a browser that keeps nothing, and
  // the names that assistive technology reads for controls whose look says it all.
  NietBewaard,
  NaamKleurRood,
  NaamKleurGroen,
  NaamKleurBlauw,
  NaamKleurGrijs,
  NaamKleurZwart,
  NaamVoortgang,
  NaamMenu,
  NaamHint,
  NaamWinkel,
  NaamPrivacy,
  NaamAnderSpel,     // followed by the game's number
  // The puzzle list: the menu's button and the list's title; the names of undo and redo.
  SpelLijst,
  SpelLijstTitel,
  NaamOngedaan,
  NaamOpnieuw,
  // A generated puzzle: while it is being made (followed by its number), and when this
  // device could not make it.
  GemaaktWordt,
  GemaaktMislukt,
  // The list's entries for the generated puzzles: the number it leads to, then how many of
  // them were solved; the next one never played (each followed by the number).
  MeerGemaakt,
  GemaaktOpgelost,
  NieuwGemaakt,
  // A puzzle's address: the question when it leads away from a board with lines changed, its
  // two answers (the second followed by the number), and the note for an address that is no
  // puzzle's.
  AdresVraag,
  AdresBlijf,
  AdresGa,
  AdresOngeldig,
  // The list's way to the explanation, and the explanation's way back to the list.
  SpelLijstUitleg,
  TerugNaarLijst,
  // The list's way to pass the puzzle on; the text that goes with its link (followed by the
  // number); what a copy to the clipboard did.
  Delen,
  DeelTekst,
  LinkGekopieerd,
  LinkNietGekopieerd,
  // The list's entry for the puzzle of the day (its date on the next line), and the runs of
  // days solved in a row: the current one and the best (each followed by its length).
  VandaagPuzzel,
  DagSerie,
  BesteSerie,
  // The note for a link to another day's puzzle than today's.
  AdresAndereDag,
  // The banner of a solve: its time follows the first, the number of hints the second or the
  // third (one hint, or any other number of them).
  UitslagTijd,
  UitslagHint,
  UitslagHints,
  // The list's statistics: a title, then a line each, its figure following (the runs of days
  // as TODAY'S PUZZLE says them).
  StatistiekTitel,
  StatistiekCatalogus,
  StatistiekGemaakt,
  StatistiekDagen,
  StatistiekBeste,
  StatistiekMediaan,
  StatistiekHints,
  StatistiekReeks,
};

// The column for a BCP 47 language tag: only its primary subtag counts, in any letter case
// ("pt-BR" and "pt-PT" are both Portuguese). An empty, unknown or malformed tag gets Overig.
Taal TaalVanCode(std::string_view tag);

const char* Tekst(TekstSleutel sleutel, Taal taal);

// A date as the language writes it out: "25 December 2026", "25. Dezember 2026".
std::string DatumTekst(int jaar, int maand, int dag, Taal taal);
