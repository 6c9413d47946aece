#pragma once

#include <ostream>

#include "tools/experiment.h"

namespace gas {

// The experiment's figures as one JSON object.
void writeExperimentJson(std::ostream& out, const ExperimentResult& result);

}  // namespace gas
