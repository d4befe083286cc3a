#pragma once

#include "shrink/conditionstore.h"

// Every condition off, the red pool empty, both group-count switches off, tolerance 0. The mode
// and the pick count stay as they are.
void ClearAllCondition(ConditionStore& store);

// The built-in set of condition ranges over the full pool of 33 reds, with both group-count
// filters on, tolerance 0 and a pick count of 100.
void LoadRecommendCondition(ConditionStore& store);
