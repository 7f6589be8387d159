/*
 * Keeps the solved marks as bits in store words and caches what it has read. Single lookups fill
 * gelezen_ key by key; the first Aantal loads every key into alle_, which then answers all lookups
 * until Vergeet. A new mark goes into the cache and the store together, and aantal_ stays the
 * number of bits set in alle_.
 */
#include "puzzles/gemaakt_markeringen.h"

#include <bit>
#include <string>

#include "puzzles/opslag_sleutels.h"

namespace {
constexpr std::uint32_t kSleutelBits = (std::uint32_t{1} << GemaaktPerSleutel) - 1;

std::string Naam(int k) { return sleutel::Genummerd(sleutel::GemaaktOpgelost, k); }

bool IsGemaakt(int nummer) { return nummer >= EersteEindelozePuzzel && nummer <= HoogsteEindelozePuzzel; }

std::uint32_t Bit(int nummer) { return std::uint32_t{1} << ((nummer - EersteEindelozePuzzel) % GemaaktPerSleutel); }

// A negative value is no mark of ours; bits past the key's 30 puzzles are dropped.
std::uint32_t LeesWoord(const scene::Store& store, int k) {
  const int opgeslagen = store.Read(Naam(k));
  return opgeslagen < 0 ? 0 : static_cast<std::uint32_t>(opgeslagen) & kSleutelBits;
}
}  // namespace

void GemaaktMarkeringen::Vergeet() {
  gelezen_.clear();
  alle_.clear();
  // Aantal adds onto this, so it has to be zero whenever alle_ is empty.
  aantal_ = 0;
}

std::uint32_t GemaaktMarkeringen::Woord(int k) const {
  if (!alle_.empty()) return alle_[static_cast<std::size_t>(k - 1)];
  const auto it = gelezen_.find(k);
  if (it != gelezen_.end()) return it->second;
  return gelezen_[k] = LeesWoord(store_, k);
}

bool GemaaktMarkeringen::IsOpgelost(int nummer) const {
  // The range test must come first: a number below the first could give Bit a negative shift.
  return IsGemaakt(nummer) && (Woord(GemaaktOpgelostSleutel(nummer)) & Bit(nummer)) != 0;
}

void GemaaktMarkeringen::Markeer(int nummer) {
  if (!IsGemaakt(nummer) || IsOpgelost(nummer)) return;
  const int k = GemaaktOpgelostSleutel(nummer);
  // Read again from the store, not the cache: writing back an older word would erase marks set
  // elsewhere since.
  const std::uint32_t woord = LeesWoord(store_, k);
  const std::uint32_t nieuw = woord | Bit(nummer);
  if (alle_.empty()) {
    gelezen_[k] = nieuw;
  } else {
    // Another tab's marks that the store's word holds by now count too.
    std::uint32_t& bekend = alle_[static_cast<std::size_t>(k - 1)];
    aantal_ += std::popcount(nieuw) - std::popcount(bekend);
    bekend = nieuw;
  }
  if (nieuw != woord) store_.Write(Naam(k), static_cast<int>(nieuw));
}

int GemaaktMarkeringen::Aantal() const {
  if (alle_.empty()) {
    alle_.resize(GemaaktOpgelostSleutels);
    for (int k = 1; k <= GemaaktOpgelostSleutels; ++k) {
      alle_[static_cast<std::size_t>(k - 1)] = LeesWoord(store_, k);
      aantal_ += std::popcount(alle_[static_cast<std::size_t>(k - 1)]);
    }
    gelezen_.clear();
  }
  return aantal_;
}
