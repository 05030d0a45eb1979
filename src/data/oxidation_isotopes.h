// The two tables of the card's third page, indexed by the atomic number
// 1..109 (entry 0 unused, all zero): oxidation states with their main oxides,
// and the mass numbers of the isotopes found in nature (for artificial
// elements, of the most important ones). Both fill from the bottom up.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "data/elements.h"
#include "data/pstring.h"

// OxideNature: note that 1 and 2 are the other way round from
// ElementRecord::OxideCharacter.
enum : std::uint8_t {
  OxideNatureNone = 0,
  OxideNatureBasic = 1,         // "zasadowy"
  OxideNatureAcidic = 2,        // "kwasowy"
  OxideNatureAmphoteric = 3,    // "amfoteryczny"
  OxideNatureNeutral = 4,       // "obojętny"
  OxideNatureUndetermined = 5,  // "nieokreślony"
};

struct OxidationRow {
  PString<3> OxidationState;  // "+~3", "-1", " 0": "~" marks a typical state; empty in an unused row
  PString<7> MainOxide;       // "Fe_2O_3": "_" lowers; empty when none is given
  std::uint8_t OxideNature;   // OxideNature* codes
};
static_assert(sizeof(OxidationRow) == 13 && offsetof(OxidationRow, MainOxide) == 4 &&
              offsetof(OxidationRow, OxideNature) == 12);

// Rows 0..5 from top to bottom; an element with k states uses rows 6-k..5,
// the highest state at the top.
using OxidationEntry = std::array<OxidationRow, 6>;
static_assert(sizeof(OxidationEntry) == 78);

// Five rows of (first column, second column); 0 is an empty cell. Filled
// from the bottom row up: up to three numbers in the second column alone,
// more with the lighter half (rounded up) in the second column.
struct IsotopeMassNumbers {
  std::array<std::array<std::uint16_t, 2>, 5> Rows;
};
static_assert(sizeof(IsotopeMassNumbers) == 20);

extern const std::array<OxidationEntry, kElementCount + 1> OxidationTable;
extern const std::array<IsotopeMassNumbers, kElementCount + 1> IsotopeTable;
