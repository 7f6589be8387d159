#pragma once
#include <cstdint>

// A seeded generator whose sequence is the same on every machine and standard library:
// xoshiro256** seeded by splitmix64, with integer-only draws. The standard distributions are
// not used because their results differ between library implementations.
class Toeval {
 public:
  explicit Toeval(std::uint64_t zaad) {
    for (std::uint64_t& s : staat_) s = SplitMix(zaad);
  }

  std::uint64_t Volgende() {
    const std::uint64_t uit = Draai(staat_[1] * 5, 7) * 9;
    const std::uint64_t t = staat_[1] << 17;
    staat_[2] ^= staat_[0];
    staat_[3] ^= staat_[1];
    staat_[1] ^= staat_[2];
    staat_[0] ^= staat_[3];
    staat_[2] ^= t;
    staat_[3] = Draai(staat_[3], 45);
    return uit;
  }

  // 0 .. n-1 for n >= 1. The modulo bias is far below anything the generator could notice.
  int Onder(int n) { return static_cast<int>(Volgende() % static_cast<std::uint64_t>(n)); }

  // True with chance teller / noemer.
  bool Kans(int teller, int noemer) { return Onder(noemer) < teller; }

  // A fresh, independent stream for a sub-task, so that one task's draws never shift another's.
  Toeval Afgeleid() { return Toeval(Volgende()); }

 private:
  static std::uint64_t Draai(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  static std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }

  std::uint64_t staat_[4]{};
};
