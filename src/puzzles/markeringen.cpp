/*
 * Stores one bit per place, PerSleutel places to a key, under numbered keys with one prefix.
 * Lookups cache each word on first use until Aantal has loaded the full set; from then on alle_
 * replaces gelezen_ and Markeer keeps the running count in step. Vergeet drops the caches but not
 * the stored marks, so the next question reads the store again.
 */
#include "puzzles/markeringen.h"

#include <bit>
#include <string>

#include "puzzles/opslag_sleutels.h"

namespace {
constexpr std::uint32_t kSleutelBits = (std::uint32_t{1} << Markeringen::PerSleutel) - 1;

std::uint32_t Bit(int plaats) { return std::uint32_t{1} << (plaats % Markeringen::PerSleutel); }
}  // namespace

// A negative value is no mark of ours; bits past the key's 30 places are dropped.
std::uint32_t Markeringen::LeesWoord(int k) const {
  const int opgeslagen = store_.Read(sleutel::Genummerd(voorvoegsel_, k));
  return opgeslagen < 0 ? 0 : static_cast<std::uint32_t>(opgeslagen) & kSleutelBits;
}

void Markeringen::Vergeet() {
  gelezen_.clear();
  alle_.clear();
  aantal_ = 0;
}

std::uint32_t Markeringen::Woord(int k) const {
  if (!alle_.empty()) return alle_[static_cast<std::size_t>(k - 1)];
  const auto it = gelezen_.find(k);
  if (it != gelezen_.end()) return it->second;
  return gelezen_[k] = LeesWoord(k);
}

bool Markeringen::IsGemarkeerd(int plaats) const { return (Woord(SleutelVan(plaats)) & Bit(plaats)) != 0; }

void Markeringen::Markeer(int plaats) {
  if (IsGemarkeerd(plaats)) return;
  const int k = SleutelVan(plaats);
  const std::uint32_t woord = LeesWoord(k);
  const std::uint32_t nieuw = woord | Bit(plaats);
  if (alle_.empty()) {
    gelezen_[k] = nieuw;
  } else {
    // Another tab's marks that the store's word holds by now count too.
    std::uint32_t& bekend = alle_[static_cast<std::size_t>(k - 1)];
    // Adds the difference, not one: if the known word was 0b001 and the store now holds 0b011,
    // marking place 2 gives 0b111 and adds 2.
    aantal_ += std::popcount(nieuw) - std::popcount(bekend);
    bekend = nieuw;
  }
  // Nothing needs writing when the store already had the mark and only the cache lagged behind.
  if (nieuw != woord) store_.Write(sleutel::Genummerd(voorvoegsel_, k), static_cast<int>(nieuw));
}

int Markeringen::Aantal() const {
  if (alle_.empty()) {
    alle_.resize(static_cast<std::size_t>(sleutels_));
    for (int k = 1; k <= sleutels_; ++k) {
      alle_[static_cast<std::size_t>(k - 1)] = LeesWoord(k);
      aantal_ += std::popcount(alle_[static_cast<std::size_t>(k - 1)]);
    }
    gelezen_.clear();
  }
  return aantal_;
}
