#include "puzzles/gemaakt_markeringen.h"

#include <bit>
#include <string>

#include "puzzles/opslag_sleutels.h"

namespace {
constexpr std::uint32_t kSleutelBits = (std::uint32_t{1} << GemaaktPerSleutel) - 1;

std::string Sleutel(std::size_t index) { return sleutel::Genummerd(sleutel::GemaaktOpgelost, static_cast<int>(index) + 1); }

bool IsGemaakt(int nummer) { return nummer >= EersteEindelozePuzzel && nummer <= HoogsteEindelozePuzzel; }

// Where generated puzzle `nummer` is marked: the index of its key and its bit there.
struct Plek {
  std::size_t index;
  std::uint32_t bit;
};
Plek PlekVan(int nummer) {
  return {static_cast<std::size_t>(GemaaktOpgelostSleutel(nummer) - 1),
          std::uint32_t{1} << ((nummer - EersteEindelozePuzzel) % GemaaktPerSleutel)};
}
}  // namespace

void GemaaktMarkeringen::Lees(const scene::Store& store, int hoogste) {
  sleutels_.assign(IsGemaakt(hoogste) ? PlekVan(hoogste).index + 1 : 0, 0);
  for (std::size_t i = 0; i < sleutels_.size(); ++i) {
    // A negative value is no mark of ours; bits past the key's 30 puzzles are dropped.
    const int opgeslagen = store.Read(Sleutel(i));
    sleutels_[i] = opgeslagen < 0 ? 0 : static_cast<std::uint32_t>(opgeslagen) & kSleutelBits;
  }
}

bool GemaaktMarkeringen::IsOpgelost(int nummer) const {
  if (!IsGemaakt(nummer)) return false;
  const Plek plek = PlekVan(nummer);
  return plek.index < sleutels_.size() && (sleutels_[plek.index] & plek.bit) != 0;
}

void GemaaktMarkeringen::Markeer(scene::Store& store, int nummer) {
  if (!IsGemaakt(nummer) || IsOpgelost(nummer)) return;
  const Plek plek = PlekVan(nummer);
  if (plek.index >= sleutels_.size()) sleutels_.resize(plek.index + 1, 0);
  sleutels_[plek.index] |= plek.bit;
  store.Write(Sleutel(plek.index), static_cast<int>(sleutels_[plek.index]));
}

void GemaaktMarkeringen::Bewaar(scene::Store& store) const {
  for (std::size_t i = 0; i < sleutels_.size(); ++i) {
    if (sleutels_[i] != 0) store.Write(Sleutel(i), static_cast<int>(sleutels_[i]));
  }
}

int GemaaktMarkeringen::Aantal() const {
  int aantal = 0;
  for (const std::uint32_t bits : sleutels_) aantal += std::popcount(bits);
  return aantal;
}
