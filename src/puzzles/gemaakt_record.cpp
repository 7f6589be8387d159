/*
 * Packs a puzzle's answer and numbers into 30-bit words, stores them with the puzzle number and a
 * check, and reads them back. Saving and loading both run Bits over the lines and then the discs;
 * the format has no markers, so the two must keep the same order and widths. Loading tests the
 * number, each word's range, the check and finally RecordKlopt, and a failure ends it before the
 * caller's rows change.
 */
#include "puzzles/gemaakt_record.h"

#include <array>
#include <cstdint>
#include <string>

#include "puzzles/record_tekst.h"

namespace {

constexpr int kBitsPerSleutel = 30;
using Woorden = std::array<std::uint32_t, GemaaktRecordSleutels>;

std::string RecordSleutel(int i) { return sleutel::Genummerd(sleutel::GemaaktRecord, i + 1); }

// The bits in order: every line's answer bit, then every disc's number in 3 bits (7 blank).
class Bits {
 public:
  explicit Bits(Woorden& woorden) : woorden_(woorden) {}
  void Schrijf(std::uint32_t waarde, int breedte) {
    for (int b = 0; b < breedte; ++b, ++plek_) {
      // Bits are only ever set here, never cleared, so the words must start at zero. With 810
      // lines, disc 1 starts at bit 810: word 27, bit 0.
      if ((waarde >> b & 1U) != 0) woorden_[static_cast<std::size_t>(plek_ / kBitsPerSleutel)] |= 1U << (plek_ % kBitsPerSleutel);
    }
  }
  std::uint32_t Lees(int breedte) {
    std::uint32_t waarde = 0;
    for (int b = 0; b < breedte; ++b, ++plek_) {
      waarde |= (woorden_[static_cast<std::size_t>(plek_ / kBitsPerSleutel)] >> (plek_ % kBitsPerSleutel) & 1U) << b;
    }
    return waarde;
  }

 private:
  Woorden& woorden_;
  int plek_ = 0;
};

// FNV-1a over the number and the packed record, kept to 31 bits so it stores as a
// non-negative integer.
int Controle(int nummer, const Woorden& woorden) {
  std::uint32_t h = 2166136261U;
  auto meng = [&h](std::uint32_t w) {
    // Bytes are taken low first by shifting, so the result does not depend on the machine's byte
    // order.
    for (int i = 0; i < 4; ++i) h = (h ^ (w >> (8 * i) & 0xFFU)) * 16777619U;
  };
  meng(static_cast<std::uint32_t>(nummer));
  for (const std::uint32_t w : woorden) meng(w);
  return static_cast<int>(h & 0x7FFFFFFFU);
}

}  // namespace

void BewaarGemaaktRecord(scene::Store& store, int nummer, const AntwoordRij& antwoord, const SchijfRij& schijven) {
  Woorden woorden{};
  Bits bits(woorden);
  for (int n = 1; n <= AantalStrepen; ++n) bits.Schrijf(static_cast<std::uint32_t>(antwoord[n]), 1);
  for (int d = 1; d <= AantalSchijven; ++d) bits.Schrijf(static_cast<std::uint32_t>(schijven[d]), 3);
  for (int i = 0; i < GemaaktRecordSleutels; ++i) {
    store.Write(RecordSleutel(i), static_cast<int>(woorden[static_cast<std::size_t>(i)]));
  }
  store.Write(sleutel::GemaaktNummer, nummer);
  // Written last: if saving stops earlier, the old check stands beside changed words and loading
  // will almost surely refuse the record.
  store.Write(sleutel::GemaaktControle, Controle(nummer, woorden));
}

void WisGemaaktRecord(scene::Store& store) {
  for (int i = 0; i < GemaaktRecordSleutels; ++i) store.Delete(RecordSleutel(i));
  store.Delete(sleutel::GemaaktNummer);
  store.Delete(sleutel::GemaaktControle);
}

bool LeesGemaaktRecord(const scene::Store& store, int nummer, AntwoordRij& antwoord, SchijfRij& schijven) {
  if (store.Read(sleutel::GemaaktNummer) != nummer) return false;
  Woorden woorden{};
  for (int i = 0; i < GemaaktRecordSleutels; ++i) {
    const int w = store.Read(RecordSleutel(i));
    // A packed word uses bits 0 to 29 only, so a negative value or one from 2^30 up cannot be a
    // packed word.
    if (w < 0 || w >= (1 << kBitsPerSleutel)) return false;
    woorden[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(w);
  }
  if (store.Read(sleutel::GemaaktControle) != Controle(nummer, woorden)) return false;
  AntwoordRij a{};
  SchijfRij s{};
  Bits bits(woorden);
  for (int n = 1; n <= AantalStrepen; ++n) a[n] = static_cast<int>(bits.Lees(1));
  for (int d = 1; d <= AantalSchijven; ++d) s[d] = static_cast<int>(bits.Lees(3));
  if (!RecordKlopt(a, s)) return false;
  antwoord = a;
  schijven = s;
  return true;
}
