#include "screens/statistiek_tekst.h"

namespace {

// A time, or a dash before the first solve timed.
std::string TijdOfNiets(int tienden) { return tienden > 0 ? TijdTekst(tienden) : "\u2013"; }

// One decimal, with the comma of every language of ours but English.
std::string EenDecimaal(long long tienden, Taal taal) {
  const char teken = taal == Taal::Engels || taal == Taal::Overig ? '.' : ',';
  return std::to_string(tienden / 10) + teken + std::to_string(tienden % 10);
}

}  // namespace

std::string UitslagZin(const Uitslag& uitslag, Taal taal) {
  // French says "0 indice" as it says "1 indice"; the others count only one as one.
  const bool een = uitslag.Hints == 1 || (taal == Taal::Frans && uitslag.Hints == 0);
  return Tekst(TekstSleutel::UitslagTijd, taal) + TijdTekst(uitslag.Tienden) + ", " + std::to_string(uitslag.Hints) +
         Tekst(een ? TekstSleutel::UitslagHint : TekstSleutel::UitslagHints, taal);
}

std::string StatistiekTekst(const OpslagSpellen& voortgang, int vandaag, Taal taal) {
  const SpeelStatistiek::Overzicht overzicht = voortgang.Statistiek().Lees();
  const DagSeries dagen = voortgang.Dagen(vandaag);
  const auto regel = [taal](TekstSleutel sleutel, const std::string& waarde) {
    std::string tekst = "\n";
    tekst.append(Tekst(sleutel, taal)).append(waarde);
    return tekst;
  };
  // Rounded to the nearest tenth.
  const std::string hints =
      overzicht.Aantal == 0 ? "\u2013" : EenDecimaal((overzicht.Hints * 20 + overzicht.Aantal) / (2LL * overzicht.Aantal), taal);
  return Tekst(TekstSleutel::StatistiekTitel, taal) +
         regel(TekstSleutel::StatistiekCatalogus, std::to_string(voortgang.CatalogusOpgelost())) +
         regel(TekstSleutel::StatistiekGemaakt, std::to_string(voortgang.GemaaktOpgelost())) +
         regel(TekstSleutel::StatistiekDagen, std::to_string(dagen.Opgelost)) +
         regel(TekstSleutel::StatistiekBeste, TijdOfNiets(overzicht.Beste)) +
         regel(TekstSleutel::StatistiekMediaan, TijdOfNiets(overzicht.Mediaan)) + regel(TekstSleutel::StatistiekHints, hints) +
         regel(TekstSleutel::StatistiekReeks, SerieTekst(dagen, taal));
}

std::string SerieTekst(const DagSeries& series, Taal taal) {
  return Tekst(TekstSleutel::DagSerie, taal) + std::to_string(series.Huidig) + " \u00b7 " +
         Tekst(TekstSleutel::BesteSerie, taal) + std::to_string(series.Beste);
}
