/*
 * Checks how a step is picked from tables in which a block of seven numbers holds a chosen index
 * followed by six steps. CurrentStep guards that index, and TakeDomainDefaults is checked to apply
 * the same guard to grid, snap and angle.
 */
#include "editor/workspace/edit_tables.h"

#include <gtest/gtest.h>

#include <numeric>

#include "editor/workspace/edit_session.h"
#include "editor/workspace/units.h"
#include "editor/workspace/view_state.h"

namespace editor {
namespace {

// Each block of seven holds its chosen index, then six steps; every step differs from the others.
std::array<std::int32_t, 28> Steps(std::int32_t chosen) {
    std::array<std::int32_t, 28> steps{};
    std::iota(steps.begin(), steps.end(), 1000);
    for (std::size_t block = 0; block < steps.size(); block += 7) steps[block] = chosen;
    return steps;
}

TEST(EditTables, AChosenStepOutsideItsBlockTakesTheBlocksFirst) {
    const struct {
        std::int32_t Chosen;
        std::size_t Offset;
    } cases[] = {{3, 3}, {6, 6}, {1, 1}, {0, 1}, {7, 1}, {-1, 1}, {2147483647, 1}};
    for (const auto& c : cases) {
        for (std::size_t block : {0U, 7U, 14U, 21U}) {
            const auto steps = Steps(c.Chosen);
            // An index of 7 would reach the first number of the next block, which is an index and
            // not a step, so offset 1 is used instead.
            EXPECT_EQ(CurrentStep(steps, block), steps[block + c.Offset])
                << c.Chosen << " in block " << block;
        }
    }
}

TEST(EditTables, DomainDefaultsTakeGuardedGridSnapAndAngleSteps) {
    EditorSettings settings;
    InitEditUnits(settings);
    settings.UnitIndex = kUnitMm;
    settings.GridSteps = Steps(9);
    settings.SnapSteps = Steps(-4);
    settings.AngleSteps = {7, 100, 200, 300, 400, 500, 600};
    ViewState view;
    TakeDomainDefaults(settings, view, kDomainSchematic);
    // Millimetres use the block starting at 21. The indexes 9 and -4 are both out of range, so its
    // first step, 21 + 1 = 22, is taken.
    EXPECT_EQ(view.GridStep, settings.GridSteps[22]);
    EXPECT_EQ(view.SnapStep, settings.SnapSteps[22]);
    EXPECT_EQ(view.AngleStep, 100);
}

}  // namespace
}  // namespace editor
