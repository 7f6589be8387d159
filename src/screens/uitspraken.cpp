/*
 * Turns a line, a puzzle or a list cell into one sentence in the player's language. Fixed words
 * come from a table indexed by text and language; templates in it get their numbers filled in as
 * the sentence is built. Sentences nest: a hint is a prefix before the text of a line, and a line
 * is its state followed by a part for each numbered disc beside it. The functions keep no state
 * and only read the board, so a text describes the board as it stands at the call.
 */
#include "screens/uitspraken.h"

#include <array>
#include <cstddef>

#include "board/topologie.h"
#include "play/cursor.h"

namespace {

// The value of each entry is its row in kUitspraakTeksten. A new entry needs its row at the same
// place and kUitspraken raised with it; a swap on one side alone still compiles and speaks the
// wrong text.
enum class Uitspraak {
  Dun,
  Dik,
  Punt,
  SchijfOpen,    // %1 the number, %2 its thick lines
  SchijfKlaar,   // %1 the number
  SchijfTeVeel,  // %1 the number, %2 its thick lines
  GeenCijfers,
  Hint,          // followed by the line
  GeenHint,
  GemaaktKlaar,  // %1 the puzzle
  Opgelost,      // %1 the puzzle
  Bord,
  LijstCel,      // %1 the puzzle
  LijstOpgelost,
  LijstHuidig,
};

// The column count, to be kept equal to the number of languages in Taal. A row with fewer texts
// still compiles: the rest become null pointers, which must not reach a std::string.
constexpr std::size_t kTalen = 8;
constexpr std::size_t kUitspraken = 15;

// Rows in the order of Uitspraak, columns in the order of Taal. The words for the three states
// are the rules' own words in each language.
constexpr std::array<std::array<const char*, kTalen>, kUitspraken> kUitspraakTeksten = {{
    // Dun
    {"thin", "dun", "fine", "fina", "fina", "dünn", "sottile", "thin"},
    // Dik
    {"thick", "dik", "épaisse", "gruesa", "grossa", "dick", "spessa", "thick"},
    // Punt
    {"bullet", "punt", "balle", "viñeta", "bala", "Kugel", "proiettile", "bullet"},
    // SchijfOpen
    {"%1 has %2 of %1",
     "%1 heeft %2 van %1",
     "%1 en a %2 sur %1",
     "%1 tiene %2 de %1",
     "%1 tem %2 de %1",
     "%1 hat %2 von %1",
     "%1 ne ha %2 su %1",
     "%1 has %2 of %1"},
    // SchijfKlaar
    {"%1 has %1, done",
     "%1 heeft %1, klaar",
     "%1 en a %1, terminé",
     "%1 tiene %1, hecho",
     "%1 tem %1, feito",
     "%1 hat %1, fertig",
     "%1 ne ha %1, fatto",
     "%1 has %1, done"},
    // SchijfTeVeel
    {"%1 has %2, too many",
     "%1 heeft %2, te veel",
     "%1 en a %2, trop",
     "%1 tiene %2, demasiadas",
     "%1 tem %2, demais",
     "%1 hat %2, zu viele",
     "%1 ne ha %2, troppe",
     "%1 has %2, too many"},
    // GeenCijfers
    {"no numbers", "geen cijfers", "aucun nombre", "sin números", "sem números", "keine Zahlen", "nessun numero",
     "no numbers"},
    // Hint
    {"Hint: ", "Hint: ", "Indice : ", "Pista: ", "Dica: ", "Tipp: ", "Suggerimento: ", "Hint: "},
    // GeenHint
    {"No hint found",
     "Geen hint gevonden",
     "Aucun indice trouvé",
     "No se encontró ninguna pista",
     "Nenhuma dica encontrada",
     "Kein Tipp gefunden",
     "Nessun suggerimento trovato",
     "No hint found"},
    // GemaaktKlaar
    {"Puzzle %1 is ready",
     "Puzzel %1 is klaar",
     "Le puzzle %1 est prêt",
     "El puzzle %1 está listo",
     "O puzzle %1 está pronto",
     "Rätsel %1 ist fertig",
     "Il puzzle %1 è pronto",
     "Puzzle %1 is ready"},
    // Opgelost
    {"Solved! Puzzle %1 is complete.",
     "Opgelost! Puzzel %1 is af.",
     "Résolu ! Le puzzle %1 est terminé.",
     "¡Resuelto! El puzzle %1 está completo.",
     "Resolvido! O puzzle %1 está completo.",
     "Gelöst! Rätsel %1 ist fertig.",
     "Risolto! Il puzzle %1 è completo.",
     "Solved! Puzzle %1 is complete."},
    // Bord
    {"Puzzle ball: arrow keys choose a line, Space or Enter changes it",
     "Puzzelbal: pijltjestoetsen kiezen een lijn, spatie of Enter verandert hem",
     "Boule du puzzle : les flèches choisissent une ligne, Espace ou Entrée la change",
     "Bola del puzzle: las flechas eligen una línea, Espacio o Intro la cambia",
     "Bola do puzzle: as setas escolhem uma linha, Espaço ou Enter a muda",
     "Rätselkugel: Pfeiltasten wählen eine Linie, Leertaste oder Eingabe ändert sie",
     "Sfera del puzzle: le frecce scelgono una linea, Spazio o Invio la cambia",
     "Puzzle ball: arrow keys choose a line, Space or Enter changes it"},
    // LijstCel
    {"Puzzle %1", "Puzzel %1", "Puzzle %1", "Puzzle %1", "Puzzle %1", "Rätsel %1", "Puzzle %1", "Puzzle %1"},
    // LijstOpgelost
    {", solved", ", opgelost", ", résolu", ", resuelto", ", resolvido", ", gelöst", ", risolto", ", solved"},
    // LijstHuidig
    {", current", ", huidige", ", en cours", ", actual", ", atual", ", aktuell", ", attuale", ", current"},
}};

// Neither index is checked, so both enum values must lie within the table.
const char* T(Uitspraak u, Taal taal) {
  return kUitspraakTeksten[static_cast<std::size_t>(u)][static_cast<std::size_t>(taal)];
}

// The text with %1 and %2 replaced by the two numbers.
std::string Vul(const char* sjabloon, int een, int twee = 0) {
  // A placeholder may stand more than once or not at all: "%1 has %2 of %1" with 3 and 2 gives "3
  // has 2 of 3", and a translation may put them in another order.
  std::string uit;
  for (const char* c = sjabloon; *c != '\0'; ++c) {
    // Reading c[1] stays inside the text: after a '%' comes at least the closing zero. A '%'
    // without 1 or 2 behind it is copied as it is.
    if (c[0] == '%' && (c[1] == '1' || c[1] == '2')) {
      uit += std::to_string(c[1] == '1' ? een : twee);
      // Steps over the digit; the loop's own step then leaves the placeholder.
      ++c;
    } else {
      uit += *c;
    }
  }
  return uit;
}

// Compares the disc's number with the thick lines around it. A 3 with two thick lines reads "3 has
// 2 of 3", with three "3 has 3, done", with four "3 has 4, too many". A 0 without thick lines is
// done at once.
std::string ZegSchijf(const BordStand& bord, int schijf, Taal taal) {
  const int getal = bord.SchijfWaarden[schijf];
  const int dik = DikkeLijnen(bord, schijf);
  if (dik == getal) return Vul(T(Uitspraak::SchijfKlaar, taal), getal);
  return Vul(T(dik < getal ? Uitspraak::SchijfOpen : Uitspraak::SchijfTeVeel, taal), getal, dik);
}

}  // namespace

// Any value other than Dik or Punt reads as thin.
std::string ZegStand(int stand, Taal taal) {
  return T(stand == LijnStand::Dik ? Uitspraak::Dik : stand == LijnStand::Punt ? Uitspraak::Punt : Uitspraak::Dun, taal);
}

std::string ZegLijn(const BordStand& bord, int lijn, Taal taal) {
  std::string uit = ZegStand(bord.SpeelWaarden[lijn], taal);
  bool cijfer = false;
  // The discs are spoken in the order of the line's row in the topology, not by the size of their
  // numbers.
  for (const int schijf : DeTopologie().LijnSchijven[lijn]) {
    const int getal = bord.SchijfWaarden[schijf];
    // Only discs up to AantalZeshoeken holding 0 to 5 are spoken; for the others the player hears
    // nothing, unless both are skipped.
    if (schijf > AantalZeshoeken || getal < 0 || getal > 5) continue;
    uit += "; " + ZegSchijf(bord, schijf, taal);
    cijfer = true;
  }
  // The explicit std::string is needed: two plain character pointers cannot be added. A thin line
  // between two skipped discs reads "thin; no numbers".
  if (!cijfer) uit += std::string("; ") + T(Uitspraak::GeenCijfers, taal);
  return uit;
}

std::string ZegHint(const BordStand& bord, int lijn, Taal taal) { return T(Uitspraak::Hint, taal) + ZegLijn(bord, lijn, taal); }

std::string ZegGeenHint(Taal taal) { return T(Uitspraak::GeenHint, taal); }

// This text comes from the panels' table and has no placeholder: the number is put behind it, so
// each translation must read well with the number last.
std::string ZegGemaaktWordt(int nummer, Taal taal) {
  return Tekst(TekstSleutel::GemaaktWordt, taal) + std::to_string(nummer);
}

std::string ZegGemaaktKlaar(int nummer, Taal taal) { return Vul(T(Uitspraak::GemaaktKlaar, taal), nummer); }

std::string ZegOpgelost(int nummer, Taal taal) { return Vul(T(Uitspraak::Opgelost, taal), nummer); }

std::string NaamBord(Taal taal) { return T(Uitspraak::Bord, taal); }

// The number is filled in first, so the suffixes are added in one place for numbered cells and the
// puzzle of the day alike.
std::string NaamLijstCel(int nummer, bool opgelost, bool huidig, Taal taal) {
  return NaamLijstVandaag(Vul(T(Uitspraak::LijstCel, taal), nummer), opgelost, huidig, taal);
}

// The caption is taken literally, without filling placeholders. Both suffixes may follow, solved
// before current: "Puzzle 12, solved, current".
std::string NaamLijstVandaag(const std::string& opschrift, bool opgelost, bool huidig, Taal taal) {
  std::string uit = opschrift;
  if (opgelost) uit += T(Uitspraak::LijstOpgelost, taal);
  if (huidig) uit += T(Uitspraak::LijstHuidig, taal);
  return uit;
}
