// Reads arbitrary bytes as item text in each kind of edit. Whatever happens, the selection stays
// inside the text and an accepted text reports no error.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "editor/dialogs/item_text_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace editor::dialogs;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    constexpr std::int32_t kEdits[][2] = {{1, 2}, {0, 3}, {0, 4}};
    for (const auto& edit : kEdits) {
        for (const float unitScale : {1.0F, static_cast<float>(1.0 / 25.4)}) {
            ItemTextRequest request;
            request.Text = text;
            request.EditDomain = edit[0];
            request.EditKind = edit[1];
            request.UnitScale = unitScale;
            const auto result = ParseItemText(request);
            if (result.SelStart > text.size() || result.SelLength > text.size() - result.SelStart)
                std::abort();
            if ((result.TextAccepted == -1) != (result.Error == ItemTextError::None)) std::abort();
        }
    }
    return 0;
}
