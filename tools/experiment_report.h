#pragma once

#include <ostream>

#include "experiment.h"

namespace gas {

// The experiment's figures as one JSON object.
void write_experiment_json(std::ostream& out, const ExperimentResult& result);

}  // namespace gas
