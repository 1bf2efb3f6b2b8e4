/*
 * Checks which font files BuildFontLocal accepts: the shipped one is copied into a scratch folder
 * whole, then damaged in five ways, then removed, and the texts recorded in Boxes show which loads
 * were refused.
 */
#include "converter/local_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "converter/conv_errors.h"
#include "engine_fixture.h"

namespace converter {
namespace {

class FontLocal : public ::testing::Test, public testing::EngineFixture {
  protected:
    static std::string ReadShipped() {
        const std::filesystem::path shipped =
            std::filesystem::path(std::getenv("ZUZ_BIN_DIR")) / "KVX32VFONT.QVF";
        std::ifstream in(shipped, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void Put(const std::string& bytes) {
        std::ofstream(Folder() / "KVX32VFONT.QVF", std::ios::binary | std::ios::trunc) << bytes;
    }
};

TEST_F(FontLocal, TheShippedFileLoadsAndAMissingOrBrokenOneSays42) {
    const std::string good = ReadShipped();
    ASSERT_GT(good.size(), 1000u) << "no vector font file beside the programs";
    Put(good);
    BuildFontLocal(Boxes, Folder().string());
    EXPECT_TRUE(Boxes.Texts.empty());
    BuildFontLocal(Boxes, " " + Folder().string() + " ");  // the folder is taken trimmed
    EXPECT_TRUE(Boxes.Texts.empty());

    std::string flipped = good;
    // The exclusive or changes one bit whatever the byte holds, so the length stays right and the
    // content alone is wrong.
    flipped[good.size() / 2] = static_cast<char>(flipped[good.size() / 2] ^ 0x10);
    const std::string broken[] = {"", "ZUZVFONT", good.substr(0, good.size() - 1), flipped,
                                  good + std::string(1, '\0')};
    for (const std::string& bytes : broken) {
        Put(bytes);
        BuildFontLocal(Boxes, Folder().string());
    }
    std::filesystem::remove(Folder() / "KVX32VFONT.QVF");
    BuildFontLocal(Boxes, Folder().string());
    // Five damaged files and the missing one give six messages. The two good loads added none, so
    // the exact count also shows that no load reported twice.
    EXPECT_EQ(Boxes.Texts, std::vector<std::string>(6, ConvErrorText(42, "")));
}

}  // namespace
}  // namespace converter
