/*
 * Puts a puzzle record through its two stored forms, numbered keys in a store and one string, and
 * back again. Unchanged, each form must return the same arrays; then one change is made to a
 * well-formed copy and the reader must refuse it. The damage is a function run between writing and
 * reading, so a new case is one more entry in a list.
 */
#include "puzzles/gemaakt_record.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "puzzles/catalogus.h"
#include "puzzles/record_tekst.h"

namespace {

// Above the catalogue's 52 puzzles, so a number that a generated puzzle can have.
constexpr int kNummer = 60;

struct Record {
  AntwoordRij Antwoord{};
  SchijfRij Schijven{};
};

// Any sound record serves; the catalogue's puzzle 5 stands in for a generated one.
Record Voorbeeld() {
  Record r;
  SelecteerPuzzel(5, r.Antwoord, r.Schijven);
  return r;
}

TEST(GemaaktRecord, AKeptRecordReadsBackWholeUnderItsNumber) {
  scene::MemoryStore store;
  const Record r = Voorbeeld();
  BewaarGemaaktRecord(store, kNummer, r.Antwoord, r.Schijven);
  Record gelezen;
  ASSERT_TRUE(LeesGemaaktRecord(store, kNummer, gelezen.Antwoord, gelezen.Schijven));
  EXPECT_EQ(gelezen.Antwoord, r.Antwoord);
  EXPECT_EQ(gelezen.Schijven, r.Schijven);
}

// Doe changes the store after a whole record was saved; Wat names the case when the test fails.
struct Schade {
  const char* Wat;
  std::function<void(scene::MemoryStore&)> Doe;
};

class BeschadigdRecord : public testing::TestWithParam<Schade> {};

TEST_P(BeschadigdRecord, IsNeverPlayed) {
  scene::MemoryStore store;
  const Record r = Voorbeeld();
  BewaarGemaaktRecord(store, kNummer, r.Antwoord, r.Schijven);
  GetParam().Doe(store);
  Record gelezen;
  gelezen.Antwoord[1] = 9;  // a failed read leaves this alone
  EXPECT_FALSE(LeesGemaaktRecord(store, kNummer, gelezen.Antwoord, gelezen.Schijven)) << GetParam().Wat;
  EXPECT_EQ(gelezen.Antwoord[1], 9) << GetParam().Wat;
}

// These stand at namespace scope, so the lambdas below can use them without a capture.
const std::string kEersteWoord = sleutel::Genummerd(sleutel::GemaaktRecord, 1);
const std::string kLaatsteWoord = sleutel::Genummerd(sleutel::GemaaktRecord, GemaaktRecordSleutels);

INSTANTIATE_TEST_SUITE_P(
    Gevallen, BeschadigdRecord,
    testing::Values(
        Schade{"nothing kept", [](scene::MemoryStore& opslag) { opslag.DeleteAll(); }},
        Schade{"another number's", [](scene::MemoryStore& opslag) { opslag.Write(sleutel::GemaaktNummer, kNummer + 1); }},
        Schade{"a bit flipped", [](scene::MemoryStore& opslag) { opslag.Write(kEersteWoord, opslag.Read(kEersteWoord) ^ 4); }},
        Schade{"the last key lost", [](scene::MemoryStore& opslag) { opslag.Write(kLaatsteWoord, opslag.Read(kLaatsteWoord) + 1); }},
        Schade{"a key out of range", [](scene::MemoryStore& opslag) { opslag.Write(kEersteWoord, -1); }},
        Schade{"the check changed", [](scene::MemoryStore& opslag) {
          // The packed words stay as they were saved; just the lowest bit of the check differs.
          opslag.Write(sleutel::GemaaktControle, opslag.Read(sleutel::GemaaktControle) ^ 1);
        }},
        Schade{"a well-packed record that is not sound", [](scene::MemoryStore& opslag) {
          Record r = Voorbeeld();
          for (int d = 1; d <= AantalZeshoeken; ++d) {
            // A 3 becomes a 4, still an allowed number, but the answer's lines round that disc no
            // longer agree with it. The changed record is saved in the normal way, so its check
            // fits its words and the refusal has to come from testing the record itself.
            if (r.Schijven[d] == 3) {
              r.Schijven[d] = 4;
              break;
            }
          }
          BewaarGemaaktRecord(opslag, kNummer, r.Antwoord, r.Schijven);
        }}));

TEST(RecordTekst, ReadsBackWhatItWrites) {
  const Record r = Voorbeeld();
  const std::string tekst = RecordTekst(r.Antwoord, r.Schijven);
  // One character for each line, then one for each disc; index 0 of the arrays is not written.
  EXPECT_EQ(tekst.size(), static_cast<std::size_t>(AantalStrepen + AantalSchijven));
  Record gelezen;
  ASSERT_TRUE(LeesRecordTekst(tekst, gelezen.Antwoord, gelezen.Schijven));
  EXPECT_EQ(gelezen.Antwoord, r.Antwoord);
  EXPECT_EQ(gelezen.Schijven, r.Schijven);
}

struct TekstGeval {
  const char* Wat;
  std::function<void(std::string&)> Doe;
};

class FouteTekst : public testing::TestWithParam<TekstGeval> {};

TEST_P(FouteTekst, IsRefused) {
  const Record r = Voorbeeld();
  std::string tekst = RecordTekst(r.Antwoord, r.Schijven);
  GetParam().Doe(tekst);
  Record gelezen;
  EXPECT_FALSE(LeesRecordTekst(tekst, gelezen.Antwoord, gelezen.Schijven)) << GetParam().Wat;
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, FouteTekst,
    testing::Values(TekstGeval{"empty", [](std::string& tekst) { tekst.clear(); }},
                    TekstGeval{"one short", [](std::string& tekst) { tekst.pop_back(); }},
                    TekstGeval{"a letter", [](std::string& tekst) { tekst[3] = 'x'; }},
                    TekstGeval{"an answer of 2", [](std::string& tekst) { tekst[0] = '2'; }},
                    TekstGeval{"a number on a pentagon", [](std::string& tekst) { tekst.back() = '3'; }},
                    TekstGeval{"an answer line dropped", [](std::string& tekst) {
                      // The length and the characters stay valid, so the refusal has to come from
                      // the answer no longer being sound.
                      tekst[tekst.find('1')] = '0';
                    }}));

}  // namespace
