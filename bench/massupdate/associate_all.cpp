// The automatic association of 10,000 parts against 100,000 records, against a hash join of the
// same names and associate values.
#include <string>
#include <unordered_map>

#include "harness.h"
#include "viewer/massupdate/association.h"

int main() {
    massupdate::EidScanTable records(1);
    for (int k = 0; k < 100000; ++k)
        records.push_back({"SN" + std::to_string((k * 7919) % 200000) + "N", "K" + std::to_string(k)});
    massupdate::PartRowList parts(1);
    for (int i = 0; i < 10000; ++i) parts.push_back({"SN" + std::to_string(i * 13) + "N", "", "", "", 0});

    std::size_t matched = 0;
    auto work = [&] {
        massupdate::PartRowList rows = parts;
        (void)massupdate::AssociateParts(rows, records, false);
        matched = 0;
        for (std::size_t j = 1; j < rows.size(); ++j) matched += rows[j].ExtCode.empty() ? 0 : 1;
    };
    std::size_t joined = 0;
    auto floor = [&] {
        std::unordered_map<std::string_view, std::size_t> first;
        first.reserve(records.size());
        for (std::size_t k = 1; k < records.size(); ++k) first.emplace(records[k].AssocValue, k);
        massupdate::PartRowList rows = parts;
        joined = 0;
        for (std::size_t j = 1; j < rows.size(); ++j) {
            const auto found = first.find(rows[j].Name);
            rows[j].ExtCode = found == first.end() ? std::string() : records[found->second].KeyValue;
            rows[j].Changed = -1;
            joined += found == first.end() ? 0 : 1;
        }
    };
    work();
    floor();
    bench::Note(std::to_string(matched) + " parts associated, " + std::to_string(joined) +
                " by equal values");
    return bench::Run({"associate-all", 10, work, floor});
}
