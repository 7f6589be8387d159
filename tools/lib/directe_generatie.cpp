/*
 * Answers requests for puzzle records at once, later or with an empty text, making each record
 * only when a successful answer needs it.
 */
#include "directe_generatie.h"

#include "generation/gemaakt.h"
#include "puzzles/record_tekst.h"

void DirecteGeneratie::VraagRecord(int nummer, Antwoord antwoord) {
  gevraagd.push_back(nummer);
  switch (gedrag) {
    case Gedrag::Direct:
      antwoord(nummer, Record(nummer));
      break;
    case Gedrag::Vasthouden:
      vastgehouden_.emplace_back(nummer, std::move(antwoord));
      break;
    case Gedrag::Falen:
      antwoord(nummer, "");
      break;
  }
}

void DirecteGeneratie::BeantwoordVastgehouden() { Beantwoord(true); }

void DirecteGeneratie::LaatVastgehoudenMislukken() { Beantwoord(false); }

void DirecteGeneratie::Beantwoord(bool gelukt) {
  // Taken out first, so a request made from within an answer joins the emptied list, not the one
  // being walked.
  auto open = std::move(vastgehouden_);
  vastgehouden_.clear();
  for (auto& [nummer, antwoord] : open) antwoord(nummer, gelukt ? Record(nummer) : "");
}

std::string DirecteGeneratie::Record(int nummer) {
  auto gevonden = gemaakt_.find(nummer);
  if (gevonden == gemaakt_.end()) {
    if (!IsGemaakt(nummer)) return "";
    const GeneratorUitkomst uitkomst = GenereerPuzzel(nummer);
    // A failed generation is kept too, as "", so asking again does not repeat the work.
    gevonden = gemaakt_.emplace(nummer, uitkomst.Gelukt ? RecordTekst(uitkomst.Antwoord, uitkomst.Schijven) : "").first;
  }
  return gevonden->second;
}
