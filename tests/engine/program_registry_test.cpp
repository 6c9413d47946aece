/*
 * Checks the program registry: registeredPrograms() lists three entries under fixed names in a
 * fixed order, findProgram answers only an exact registered name, and each entry carries the very
 * variant object variant() returns, the same molecule box as moleculeBox for that program, and the
 * actions its window offers, in order.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/program_registry.h"
#include "tests/support/programs.h"

namespace gas {
namespace {

TEST(ProgramRegistry, HoldsTheThreeProgramsInTheOrderOfRegistrationUnderUniqueNames) {
  std::vector<std::string_view> names;
  for (const RegisteredProgram& program : registeredPrograms()) names.push_back(program.variant->name);
  EXPECT_EQ(names, (std::vector<std::string_view>{"lunsett", "corvale", "brisken"}));
  // A set built from the names is as large as the list only when no name occurs twice.
  EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()).size(), names.size());
}

TEST(ProgramRegistry, FindsNoProgramUnderAnotherName) {
  // The rejected names cover the empty string, a capitalised name, a trailing space and a prefix,
  // so the lookup is held to exact, case-sensitive matching with no trimming or prefix match.
  for (const std::string_view name : {"", "Lunsett", "lunsett ", "lun", "maxwell"}) {
    EXPECT_EQ(findProgram(name), nullptr) << "'" << name << "'";
  }
}

struct RegistrationCase {
  const char* name;
  Program program;
  std::size_t place;                 // in the order of registration
  std::vector<RunnerAction> actions;  // what the program's window offers
};

class Registration : public ::testing::TestWithParam<RegistrationCase> {};

TEST_P(Registration, IsTheProgramFoldersOwnVariantBoxAndActions) {
  const RegistrationCase& c = GetParam();
  const RegisteredProgram& registered = registeredPrograms()[c.place];
  // Pointers are compared, so the entry must be the variant object itself, not a copy with equal
  // fields.
  EXPECT_EQ(registered.variant, &variant(c.program));
  EXPECT_EQ(registered.variant->name, c.name);
  EXPECT_EQ(findProgram(c.name), &registered);
  EXPECT_EQ(registered.moleculeBox.width, moleculeBox(c.program).width);
  EXPECT_EQ(registered.moleculeBox.height, moleculeBox(c.program).height);
  // Copied into a vector so the comparison checks the actions in order as well as their count.
  EXPECT_EQ(std::vector<RunnerAction>(registered.actions.begin(), registered.actions.end()), c.actions);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, Registration,
    ::testing::Values(
        RegistrationCase{"lunsett", Program::Lunsett, 0, {RunnerAction::BreakWall, RunnerAction::ReverseVelocities}},
        RegistrationCase{"corvale", Program::Corvale, 1, {}},
        RegistrationCase{"brisken", Program::Brisken, 2, {RunnerAction::PistonCommand}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gas
