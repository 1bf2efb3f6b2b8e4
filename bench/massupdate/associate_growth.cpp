// The automatic association at part-number scale: 100,000 parts of 9 to 14 characters from A-Z,
// 0-9 and "-" against 100,000 records, against 10,000 parts and 10,000 records. Half the records
// hold a part's name between other characters, the rest are other numbers of the same kind. Ten
// times the work should take about ten times as long.
#include <string>

#include "associate_sample.h"
#include "harness.h"

int main() {
    using bench::massupdate::MakeSample;
    using bench::massupdate::Sample;
    const Sample large = MakeSample(100000);
    const Sample small = MakeSample(10000);
    std::size_t matched = 0;
    auto associate = [&matched](const Sample& sample) {
        massupdate::PartRowList rows = sample.Parts;
        (void)massupdate::AssociateParts(rows, sample.Records, false);
        matched = 0;
        for (std::size_t j = 1; j < rows.size(); ++j) matched += rows[j].ExtCode.empty() ? 0 : 1;
    };
    associate(large);
    bench::Note(std::to_string(matched) + " of 100000 parts associated");
    return bench::Run({"associate-growth", 15, [&] { associate(large); }, [&] { associate(small); }, 5});
}
