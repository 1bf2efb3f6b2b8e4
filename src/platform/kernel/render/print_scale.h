// How a frame goes onto printer pages: the view of the top left page, the page counts and the steps
// from page to page.
#pragma once

#include <cstdint>

#include "kernel/records.h"

namespace kernel::impl {

struct PrinterPage {
    std::int32_t Width = 0, Height = 0;  // pixels
    std::int32_t Dpi = 0;
};

struct PrintScaleRequest {
    ExtentRec Frame;  // any two corners
    PrinterPage Page;
    std::int32_t UnitsPerInch = kUnitsPerInch;
};

/// Fit the frame on one page, or print it at `percent` of its true size (100 is 1:1).
PrintScaleRec FitToPage(const PrintScaleRequest& request, const PrintScaleRec& in);
PrintScaleRec AtPercent(const PrintScaleRequest& request, double percent, const PrintScaleRec& in);

}  // namespace kernel::impl
