#pragma once

#include "history/history.h"
#include "indicators/indicators.h"
#include "shrink/conditionstore.h"

#include <cstdint>
#include <vector>

// The filter computed the plain way, one test at a time: for tests that compare the
// fast engine with it. Nothing here is tuned: every test reads its cells the way the condition
// dialogs wrote them, and the zones are a table of their own, so that a shortcut taken by the
// engine shows up as a disagreement.

// The number of failed test calls of `CurHao` (slots 1..6, ascending) over the whole pipeline, in
// its order and with its gates; unlike the engine it never stops early. Conditions that read the
// newest draw throw SubscriptOutOfRange when `history` holds no draw.
int referenceFailures(const ConditionStore& store, const HistoryStore& history, const CurHaoType& CurHao);

// Every combination of the picked reds (n with SelRedHao[n] != 0) in ascending lexicographic order
// whose failures do not exceed store.RongCuoNum; six bytes each.
std::vector<std::uint8_t> referenceShrink(const ConditionStore& store, const HistoryStore& history);
