/*
 * Decides which stored names are the game's and builds the numbered ones. IsVanHetSpel looks for
 * an exact match among the single names, then tries the families, where InReeks checks prefix,
 * digits and range. VraagtHerladen first turns away the time and statistics names and leaves the
 * rest to IsVanHetSpel.
 */
#include "puzzles/opslag_sleutels.h"

#include <charconv>

#include "board/topologie.h"
#include "puzzles/dag_markeringen.h"
#include "puzzles/gemaakt_markeringen.h"
#include "puzzles/gemaakt_record.h"
#include "puzzles/speel_statistiek.h"

namespace sleutel {
namespace {

constexpr std::string_view kEnkel[] = {NummerSpel,    SchermKleur,     OpgelostLaag,  OpgelostHoog,  GemaaktHoogste,
                                       GemaaktOpgelost, GemaaktGeteld, GemaaktNummer, GemaaktControle, TijdPuzzel,
                                       TijdTienden,     TijdHints,     UitslagAantal, UitslagHints,   UitslagBeste,
                                       UitslagVolgende};

struct Reeks {
  std::string_view voorvoegsel;
  int eerste, laatste;
};
// GemaaktOpgelost stands here and among the single names, as it counts both bare and numbered; the
// other prefixes count only with a number.
constexpr Reeks kReeksen[] = {{StandStatus, 1, AantalStrepen},
                              {GemaaktRecord, 1, GemaaktRecordSleutels},
                              {GemaaktOpgelost, 1, GemaaktOpgelostSleutels},
                              {DagOpgelost, 1, DagOpgelostSleutels},
                              {UitslagTijd, 1, UitslagPlaatsen}};

bool InReeks(std::string_view naam, const Reeks& reeks) {
  if (naam.substr(0, reeks.voorvoegsel.size()) != reeks.voorvoegsel) return false;
  const std::string_view cijfers = naam.substr(reeks.voorvoegsel.size());
  // from_chars would take a minus sign or leading zeros, so the first character must be 1 to 9:
  // StandStatus07 is refused, as Genummerd never writes it.
  if (cijfers.empty() || cijfers.front() < '1' || cijfers.front() > '9') return false;
  int nummer = 0;
  const auto [einde, fout] = std::from_chars(cijfers.data(), cijfers.data() + cijfers.size(), nummer);
  // The number must fill the whole tail: 12x stops at the x, and one too large for an int sets the
  // error.
  return fout == std::errc() && einde == cijfers.data() + cijfers.size() && nummer >= reeks.eerste &&
         nummer <= reeks.laatste;
}

}  // namespace

std::string Genummerd(std::string_view voorvoegsel, int nummer) {
  std::string naam(voorvoegsel);
  naam += std::to_string(nummer);
  return naam;
}

bool VraagtHerladen(std::string_view naam) {
  for (const std::string_view eigen : {TijdPuzzel, TijdTienden, TijdHints, UitslagTijd, UitslagVolgende, UitslagAantal,
                                       UitslagHints, UitslagBeste}) {
    // A prefix match, so UitslagTijd covers its numbered places too.
    if (naam.substr(0, eigen.size()) == eigen) return false;
  }
  return IsVanHetSpel(naam);
}

bool IsVanHetSpel(std::string_view naam) {
  for (const std::string_view enkel : kEnkel) {
    if (naam == enkel) return true;
  }
  for (const Reeks& reeks : kReeksen) {
    if (InReeks(naam, reeks)) return true;
  }
  return false;
}

}  // namespace sleutel
