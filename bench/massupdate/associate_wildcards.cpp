// The association of associate-growth where every fourth part name has "#" for a digit, so that it
// is matched as a pattern: 100,000 parts against 100,000 records, against 10,000 and 10,000. Ten
// times the work should take about ten times as long, patterns or not.
#include <string>

#include "associate_sample.h"
#include "harness.h"

int main() {
    using bench::massupdate::MakeSample;
    using bench::massupdate::Sample;
    const Sample large = MakeSample(100000, true);
    const Sample small = MakeSample(10000, true);
    std::size_t matched = 0;
    auto associate = [&matched](const Sample& sample) {
        massupdate::PartRowList rows = sample.Parts;
        (void)massupdate::AssociateParts(rows, sample.Records, false);
        matched = 0;
        for (std::size_t j = 1; j < rows.size(); ++j) matched += rows[j].ExtCode.empty() ? 0 : 1;
    };
    associate(large);
    bench::Note(std::to_string(matched) + " of 100000 parts associated");
    return bench::Run({"associate-wildcards", 15, [&] { associate(large); }, [&] { associate(small); }, 5});
}
