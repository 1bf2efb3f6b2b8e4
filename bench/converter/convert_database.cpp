// The conversion of a legacy design database of 100,000 objects, against that of one of 10,000 of
// the same make-up: the steps must take time in proportion to the objects.
#include <cstdlib>
#include <memory>
#include <string>

#include "converter/database_steps.h"
#include "converter/dbase_info.h"
#include "converter/sys_tables.h"
#include "converter/work_databases.h"
#include "harness.h"
#include "kernel/kernel.h"
#include "kernel/kernel_state.h"
#include "legacy_database.h"

namespace {

class NoBoxes final : public common::MessageBoxes {
  public:
    common::BoxAnswer Show(std::string_view, std::string_view, std::int32_t) override {
        ++Shown;
        return common::kAnswerOk;
    }
    int Shown = 0;
};

}  // namespace

int main() {
    kernel::KernelState state;
    Q32_kvxKernel::KernelRoot k32;
    NoBoxes boxes;
    bench::converter::NoStatus panel;
    kvxkern16to32::LegacyKernel large16, small16;
    converter::ConversionEngine large{large16, k32, boxes, {}, {}, {}, {}};
    converter::ConversionEngine small{small16, k32, boxes, {}, {}, {}, {}};
    converter::NewWorkDbase32(large);
    bench::converter::FillLegacyDatabase(large16, 100000);
    bench::converter::FillLegacyDatabase(small16, 10000);
    converter::GetDbaseInfo16(large);
    converter::GetDbaseInfo16(small);

    const auto convert = [&](converter::ConversionEngine& engine) {
        converter::CreateDbase32(engine, panel, {});
        if (boxes.Shown != 0) std::abort();
    };
    bench::Case c{"convert-database", 12, [&] { convert(large); }, [&] { convert(small); }, 9};
    // A conversion starts from the untitled work database, as after a load: dropping the previous
    // round's result is not part of it and is done before the clock starts, for both sizes.
    c.BeforeWork = [&] { converter::NewWorkDbase32(large); };
    c.BeforeFloor = [&] { converter::NewWorkDbase32(small); };
    return bench::Run(c);
}
