// Every reader of a file that a user or another file names, one row each, tried with a pipe nobody
// writes, an endless device, a folder, a NUL byte and a lone CR inside a value, and a name outside
// ASCII. None may hang, none may read past what it was given, and none may take a value cut short.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <future>
#include <optional>
#include <string>

#include "base/ini_file.h"
#include "base/regular_file.h"
#include "common/file_service.h"
#include "converter/duvaro_file.h"
#include "editor/workspace/menu_reader.h"
#include "kernel/database.h"
#include "kernel/env.h"
#include "kernel/graphics.h"
#include "kernel/kernel_state.h"
#include "platform/host/tools/sample_source.h"
#include "platform/legacy16/legacy_kernel.h"
#include "platform/locale/message_file.h"
#include "support/temp_folder.h"
#include "viewer/massupdate/eid_database.h"

namespace {

namespace fs = std::filesystem;

class QuietBoxes final : public common::MessageBoxes {
  public:
    common::BoxAnswer Show(std::string_view, std::string_view, std::int32_t) override {
        return common::kAnswerOk;
    }
};

/// What a reader made of a file: nothing when it refused it, else the value written where the
/// content holds "@" (the whole value, "" where the reader gives no value back).
using Outcome = std::optional<std::string>;

/// How a reader must take a NUL or a lone CR inside a value.
enum class Inside {
    Refused,  // the file or its line is refused
    Kept,     // the value holds the character, whole
    Ends,     // a lone CR ends the line, as a settings file's does
    None,     // the file holds no text value
};

struct Reader {
    const char* Name;
    /// A good file's content, its value at "@"; empty where no good file is made here.
    std::string Good;
    std::function<Outcome(const fs::path&)> Read;
    Inside Nul = Inside::None;
    Inside LoneCr = Inside::None;
    /// The value a good file gives back.
    std::string Value = "aAb";
};

std::string Replace(std::string text, std::string_view with) {
    const auto at = text.find('@');
    return text.replace(at, 1, with);
}

std::vector<Reader> Readers(QuietBoxes& boxes) {
    const auto lines = [](const fs::path& path) -> Outcome {
        base::InputFile in(path);
        std::string line;
        if (!in.ReadLine(line)) return std::nullopt;
        return line;
    };
    const auto textLine = [&boxes](const fs::path& path) -> Outcome {
        common::FileState state;
        common::FileService files(state, boxes);
        const auto number = files.OpenForInput(path);
        if (!number) return std::nullopt;
        auto line = files.ReadTextLine(*number);
        (void)files.CloseFile(false, *number, path);
        return line;
    };
    const auto record = [&boxes](const fs::path& path) -> Outcome {
        common::FileState state;
        common::FileService files(state, boxes);
        const auto number = files.OpenForRandom(path, 3);
        if (!number) return std::nullopt;
        auto bytes = files.GetRecord(*number, 1);
        (void)files.CloseFile(false, *number, path);
        return bytes;
    };
    return {
        {"whole file", "a@b\r\n",
         [](const fs::path& path) -> Outcome {
             std::error_code error;
             auto text = base::ReadRegularFile(path, error);
             if (text) text->resize(3);
             return text;
         },
         Inside::Kept, Inside::Kept},
        {"lines", "a@b\r\nnext\r\n", lines, Inside::Kept, Inside::Kept},
        {"settings", "[S]\r\nK=a@b\r\n",
         [](const fs::path& path) -> Outcome {
             const auto ini = base::IniFile::Load(path);
             if (!ini) return std::nullopt;
             return ini->Get("S", "K");
         },
         Inside::Kept, Inside::Ends, "aAb"},
        {"text lines of the programs", "a@b\r\nnext\r\n", textLine, Inside::Kept, Inside::Kept},
        {"random records", "a@b", record, Inside::Kept, Inside::Kept},
        {"DUVARO file", "a@b\r\n@END\r\n",
         [&boxes](const fs::path& path) -> Outcome {
             auto file = converter::DuvaroFile::Open(boxes, path);
             std::string_view line;
             if (!file || !file->Next(line)) return std::nullopt;
             return std::string(line);
         },
         Inside::Kept, Inside::Kept},
        {"message file", "1\ta@b\r\n",
         [](const fs::path& path) -> Outcome {
             const auto file = locale::ReadMessageFile(path);
             const auto text = file.Texts.find(1);
             if (!file.ReadError.empty() || text == file.Texts.end()) return std::nullopt;
             return text->second;
         },
         Inside::Refused, Inside::Ends, "aAb"},
        {"sample source", "SYMBOL a@b\r\nEND\r\n",
         [](const fs::path& path) -> Outcome {
             const auto file = samples::ReadSource(path);
             if (!file.Error.empty() || file.Blocks.empty()) return std::nullopt;
             return file.Blocks[0].Head.Words[1];
         },
         Inside::Kept, Inside::Kept},
        {"menu table", "FSI,2,0,0,a@b\r\nENDMENU\r\n",
         [](const fs::path& path) -> Outcome {
             editor::MenuTable table;
             if (!editor::ReadMenuTable(path, table).Ok) return std::nullopt;
             return std::string("aAb");
         },
         Inside::None, Inside::None},
        {"model table", "ZUZUD32 MODELS 1\r\n1,a@b,X\r\n",
         [](const fs::path& path) -> Outcome {
             if (kernel::E_LoadModels(path) == 0) return std::nullopt;
             return std::string("aAb");
         },
         Inside::Refused, Inside::Refused},
        {"vector font", "",
         [](const fs::path& path) -> Outcome {
             if (kernel::G_VectorFontLoad(path.string()) == 0) return std::nullopt;
             return std::string();
         }},
        {"design", "",
         [](const fs::path& path) -> Outcome {
             if (kernel::DB_LoadDataBase(path) == 0) return std::nullopt;
             return std::string();
         }},
        {"external index database", "",
         [](const fs::path& path) -> Outcome {
             std::string error;
             if (!massupdate::EidDatabase::Open(path, error)) return std::nullopt;
             return std::string();
         }},
        {"legacy database", "",
         [](const fs::path& path) -> Outcome {
             kvxkern16to32::LegacyKernel legacy;
             if (legacy.DB_LoadDataBase(path.string()) == 0) return std::nullopt;
             return std::string();
         }},
        {"legacy library", "",
         [](const fs::path& path) -> Outcome {
             kvxkern16to32::LegacyKernel legacy;
             if (legacy.E_OpenLibrary(path.string(), kvxkern16to32::kPartLibraryTag, 0) == 0)
                 return std::nullopt;
             return std::string();
         }},
    };
}

class ReadersTest : public testing::Test {
  protected:
    fs::path Write(const std::string& name, const std::string& content) const {
        const fs::path path = folder_.Path() / name;
        std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
        return path;
    }

    /// The reader's outcome, or a failure when it has not come back within a few seconds; a reader
    /// blocked on the pipe is then let go by a writer that closes at once.
    Outcome Promptly(const Reader& reader, const fs::path& path) {
        auto outcome = std::async(std::launch::async, reader.Read, path);
        if (outcome.wait_for(std::chrono::seconds(5)) == std::future_status::ready) return outcome.get();
        ADD_FAILURE() << reader.Name << " hangs on " << path;
        const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) ::close(writer);
        return outcome.get();
    }

    kernel::KernelState kernel_;
    support::TempFolder folder_;
    QuietBoxes boxes_;
};

TEST_F(ReadersTest, NothingHangsAReaderAndNoValueIsTakenCutShort) {
    const fs::path pipe = folder_.Path() / "HANG.DLL";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    int tried = 0;
    for (const Reader& reader : Readers(boxes_)) {
        SCOPED_TRACE(reader.Name);
        for (const fs::path& refused : {pipe, fs::path("/dev/zero"), folder_.Path()}) {
            EXPECT_FALSE(Promptly(reader, refused)) << refused;
            ++tried;
        }
        if (reader.Good.empty()) continue;
        EXPECT_EQ(Promptly(reader, Write("M\u00fcll\u20ac \u00e9.txt", Replace(reader.Good, "A"))),
                  reader.Value);
        ++tried;
        const struct {
            std::string Character;
            Inside Expected;
        } inside[] = {{std::string(1, '\0'), reader.Nul}, {"\r", reader.LoneCr}};
        for (const auto& c : inside) {
            const Outcome read = Promptly(reader, Write("inside.txt", Replace(reader.Good, c.Character)));
            ++tried;
            switch (c.Expected) {
                case Inside::Refused:
                    EXPECT_FALSE(read) << int(c.Character[0]) << " read as " << read.value_or("");
                    break;
                case Inside::Kept:
                    EXPECT_EQ(read, "a" + c.Character + "b") << int(c.Character[0]);
                    break;
                case Inside::Ends:
                    EXPECT_EQ(read, "a") << int(c.Character[0]);
                    break;
                case Inside::None:
                    break;
            }
        }
    }
    std::printf("%d cases over %zu readers\n", tried, Readers(boxes_).size());
}

}  // namespace
