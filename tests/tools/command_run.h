#pragma once

#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "tools/experiment_command.h"
#include "tools/experiment_options.h"

namespace gas {

struct CommandRun {
  int status;
  std::string out;
  std::string err;
};

inline CommandRun runCommand(const std::vector<std::string>& args) {
  const std::vector<std::string_view> views(args.begin(), args.end());
  std::ostringstream out, err;
  const int status = runGasExperiment(views, out, err);
  return {status, out.str(), err.str()};
}

inline ExperimentOptions optionsFrom(const std::vector<std::string>& args) {
  const std::vector<std::string_view> views(args.begin(), args.end());
  ParsedArguments parsed = parseArguments(views);
  if (const auto* error = std::get_if<ArgumentError>(&parsed)) ADD_FAILURE() << error->message;
  return std::get<ExperimentOptions>(std::move(parsed));
}

// A member's key as the JSON text writes it: "key": and a blank. Appended piece by piece: GCC 12 at -O3
// takes a literal prepended to a temporary string for an overlapping copy (-Wrestrict).
inline std::string jsonKey(std::string_view key) {
  std::string text = "\"";
  text.append(key).append("\": ");
  return text;
}

// The number after "key": in a JSON text, looked for after `within` (an enclosing member's key) when given.
inline double jsonNumber(const std::string& json, std::string_view key, std::string_view within = {}) {
  std::size_t from = 0;
  if (!within.empty()) from = json.find(jsonKey(within));
  const std::string pattern = jsonKey(key);
  const std::size_t at = json.find(pattern, from);
  if (from == std::string::npos || at == std::string::npos) {
    ADD_FAILURE() << "no number " << key << " in " << json;
    return 0;
  }
  return std::strtod(json.c_str() + at + pattern.size(), nullptr);
}

}  // namespace gas
