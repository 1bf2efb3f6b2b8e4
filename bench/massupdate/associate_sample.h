// The sample of the association's growth benchmarks: parts of 9 to 14 characters from A-Z, 0-9 and
// "-", and as many records, half of which hold a part's name between other characters.
#pragma once

#include <random>
#include <string>

#include "viewer/massupdate/association.h"

namespace bench::massupdate {

struct Sample {
    ::massupdate::PartRowList Parts;
    ::massupdate::EidScanTable Records;
};

/// With `wildcards`, every fourth part's name has "#" for its first digit, as part numbers that
/// stand for a family do; the records hold the names with the digit.
inline Sample MakeSample(int count, bool wildcards = false) {
    static const std::string kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-";
    std::mt19937 random(static_cast<std::mt19937::result_type>(count));
    auto text = [&](std::size_t shortest, std::size_t longest) {
        std::string t(shortest + random() % (longest - shortest + 1), ' ');
        for (char& c : t) c = kAlphabet[random() % kAlphabet.size()];
        return t;
    };
    Sample sample{::massupdate::PartRowList(1), ::massupdate::EidScanTable(1)};
    for (int i = 0; i < count; ++i) sample.Parts.push_back({text(9, 14), "", "", "", 0});
    for (int k = 0; k < count; ++k) {
        const std::string value =
            k % 2 == 0 ? text(0, 3) + sample.Parts[1 + random() % std::size_t(count)].Name + text(0, 4)
                       : text(9, 18);
        sample.Records.push_back({value, "K" + std::to_string(k)});
    }
    if (wildcards)
        for (std::size_t j = 1; j < sample.Parts.size(); j += 4) {
            std::string& name = sample.Parts[j].Name;
            if (const auto digit = name.find_first_of("0123456789"); digit != std::string::npos)
                name[digit] = '#';
        }
    return sample;
}

}  // namespace bench::massupdate
