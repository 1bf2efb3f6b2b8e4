// The automatic association at part-number scale: 100,000 parts of 9 to 14 characters from A-Z,
// 0-9 and "-" against 100,000 records, against 10,000 parts and 10,000 records. Half the records
// hold a part's name between other characters, the rest are other numbers of the same kind. Ten
// times the work should take about ten times as long.
#include <random>
#include <string>

#include "harness.h"
#include "viewer/massupdate/association.h"

namespace {

struct Sample {
    massupdate::PartRowList Parts;
    massupdate::EidScanTable Records;
};

Sample MakeSample(int count) {
    static const std::string kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-";
    std::mt19937 random(static_cast<std::mt19937::result_type>(count));
    auto text = [&](std::size_t shortest, std::size_t longest) {
        std::string t(shortest + random() % (longest - shortest + 1), ' ');
        for (char& c : t) c = kAlphabet[random() % kAlphabet.size()];
        return t;
    };
    Sample sample{massupdate::PartRowList(1), massupdate::EidScanTable(1)};
    for (int i = 0; i < count; ++i) sample.Parts.push_back({text(9, 14), "", "", "", 0});
    for (int k = 0; k < count; ++k) {
        const std::string value =
            k % 2 == 0 ? text(0, 3) + sample.Parts[1 + random() % std::size_t(count)].Name + text(0, 4)
                       : text(9, 18);
        sample.Records.push_back({value, "K" + std::to_string(k)});
    }
    return sample;
}

}  // namespace

int main() {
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
