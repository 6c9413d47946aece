#pragma once

#include "engine/gas_state.h"

namespace gas {

// Prediction only ever lowers an entry: a time replaces the stored one only when strictly earlier.
// Recomputing molecule k's entry from scratch is always predictWithHigherMolecules(k) followed by predictWallEvent(k).

// If molecules i < j collide strictly before t_ij[i], store that time and j at i.
void predictPairCollision(GasState& gas, int i, int j);

// If a wall collision of i comes strictly before t_ij[i], store the earliest one and its wall code.
void predictWallEvent(GasState& gas, int i);

// t_ij[i] = never, then predictPairCollision(i, j) for j = i + 1 .. N. partner[i] is left as it was.
void predictWithHigherMolecules(GasState& gas, int i);

// predictPairCollision(i, j) for i = 1 .. j - 1: lower molecules learn of an earlier collision with j.
void predictForLowerMolecules(GasState& gas, int j);

// Time until molecules i and j touch, if they approach and their paths come closer than one diameter.
// Negative for an overlapping pair that approaches. Returns false when there is no such collision.
bool pairCollisionTime(const GasState& gas, int i, int j, double& t);

}  // namespace gas
