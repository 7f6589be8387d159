#include "directe_generatie.h"

#include "generation/eindeloos.h"
#include "puzzles/record_tekst.h"

void DirecteGeneratie::RequestRecord(int number, Answer answer) {
  gevraagd.push_back(number);
  switch (gedrag) {
    case Gedrag::Direct:
      answer(number, Record(number));
      break;
    case Gedrag::Vasthouden:
      vastgehouden_.emplace_back(number, std::move(answer));
      break;
    case Gedrag::Falen:
      answer(number, "");
      break;
  }
}

void DirecteGeneratie::BeantwoordVastgehouden() { Beantwoord(true); }

void DirecteGeneratie::LaatVastgehoudenMislukken() { Beantwoord(false); }

void DirecteGeneratie::Beantwoord(bool gelukt) {
  auto open = std::move(vastgehouden_);
  vastgehouden_.clear();
  for (auto& [nummer, answer] : open) answer(nummer, gelukt ? Record(nummer) : "");
}

std::string DirecteGeneratie::Record(int nummer) {
  auto gevonden = gemaakt_.find(nummer);
  if (gevonden == gemaakt_.end()) {
    if (nummer < EersteEindelozePuzzel || nummer > HoogsteEindelozePuzzel) return "";
    const GeneratorUitkomst uitkomst = GenereerPuzzel(nummer);
    gevonden = gemaakt_.emplace(nummer, uitkomst.Gelukt ? RecordTekst(uitkomst.Antwoord, uitkomst.Schijven) : "").first;
  }
  return gevonden->second;
}
