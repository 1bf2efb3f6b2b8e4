/*
 * Exercises the free G_ functions twice: with no KernelState alive, where drawing is ignored and
 * plain arithmetic still answers, and with one on the stack, where they reach its renderer. The
 * second test follows the needed order of calls: create a context, open it, draw, close it, delete
 * it. Closing also resets the component and pad locations kept in the kernel state.
 */
#include <gtest/gtest.h>

#include "kernel/env.h"
#include "kernel/graphics.h"
#include "kernel/kernel_state.h"
#include "kernel/render/render_fixture.h"
#include "kernel/symbols.h"
#include "platform/kernel/kernel_impl.h"

namespace kernel {
namespace {

TEST(GraphicsFace, WithoutAKernelNothingHappensAndPureCallsWork) {
    impl::test::ImageTarget target(10, 10);
    EXPECT_FALSE(G_CreateDC(target));
    G_Line(0, 0, 100, 100);
    G_CloseDC();
    EXPECT_EQ(G_DrawGrid({0, 0, 10, 10}, 100, 1), 0);
    EXPECT_EQ(G_AngleAdj(-90000), 270000);
    TextExtentRec size;
    G_GetTextSize(10, 20, 2, size);
    EXPECT_EQ(size.Width, 120);
    EXPECT_EQ(G_SelectCur(kCursorOperation).Value, kCursorOperation);
    EXPECT_FALSE(G_SelectCur(7));
}

TEST(GraphicsFace, DrawsThroughTheLiveKernelAndClosingZeroesTheLocations) {
    KernelState state;
    ASSERT_TRUE(state.IsLive());
    impl::test::ImageTarget target(100, 100);
    const DeviceContext dc = G_CreateDC(target);
    ASSERT_TRUE(dc);
    G_OpenDC(dc, {100, 100, 100, 0, 0, 0});
    G_SetColor(0);
    G_Line(-3000, 0, 3000, 0);
    EXPECT_EQ(target.Image.pixel(50, 50), qRgb(0, 0, 0));
    // At 100 units a pixel with world 0 at pixel 50, pixel 60 is (60 - 50) * 100 = 1000.
    PointRec p{60, 50};
    G_DPtoLP(p);
    EXPECT_EQ(p.X, 1000);

    S_SetCompLocation(5, 6, 7, 1);
    S_SetPadLocation(1, 2, 3);
    G_CloseDC();
    EXPECT_EQ(state.Impl().CompLocation.X, 0);
    EXPECT_EQ(state.Impl().CompLocation.Mirror, 0);
    EXPECT_EQ(state.Impl().PadLocation.Angle, 0);
    G_Line(-3000, 10, 3000, 10);  // closed: nothing
    EXPECT_EQ(target.Image.pixel(50, 40), qRgb(255, 255, 255));

    PrintScaleRec rec;
    EXPECT_EQ(E_PrintScaleSetupDialog(DeviceContext{999}, 0, 0, 100, 100, kUnitsPerInch, rec, nullptr), 0);
    G_DeleteDC(dc);
}

}  // namespace
}  // namespace kernel
