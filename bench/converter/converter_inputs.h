// The inputs of the conversion benchmarks and the floors they are timed against, shared by those
// that run the conversions alone and those that run them in the window's tabs.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "harness.h"

namespace bench::converter {

/// A DUVARO layout library of `packages` packages of `pads` pads each.
inline void WritePackages(const std::filesystem::path& path, int packages, int pads) {
    std::ofstream out(path, std::ios::binary);
    for (int p = 0; p < packages; ++p) {
        out << "@SYMBOL,PKG" << p
            << "\r\n@P,1,32,0\r\n@C,1,0,2,16,0,0,0,0,30\r\n@C,1,0,13,16,0,0,0,0,30\r\n@ENDP\r\n";
        for (int i = 0; i < pads; ++i)
            out << "@E," << i + 1 << ",1," << (i % (pads / 2)) * 100 << "," << (i < pads / 2 ? 0 : 300)
                << ",0,1\r\n";
        out << "@L,1,0,0,0,10,0,-50,50,1000,50\r\n@L,1,0,0,0,10,0,1000,50,1000,250\r\n"
               "@A,1,0,0,0,10,0,-50,150,50,-360,720\r\n@T,8,1,0,2,8,0,0,-50,-120,\"U?\"\r\n@END\r\n";
    }
}

/// A DUVARO parts library of `parts` parts, each of two supply pins and four gates of three pins
/// on two lines, as a quad gate's part has them.
inline void WriteParts(const std::filesystem::path& path, int parts) {
    std::ofstream out(path, std::ios::binary);
    for (int p = 0; p < parts; ++p) {
        out << "@DEVICE,PART" << p << ",U,DIP14,Quad NAND gate,74LS(VCC:14,GND:7)\r\n";
        constexpr const char* kGates[] = {"A", "B", "C", "D"};
        for (int g = 0; g < 4; ++g)
            out << kGates[g] << ",NAND2(1:" << g * 3 + 1 << ",2:" << g * 3 + 2 << ",\r\n3:" << g * 3 + 3
                << ")\r\n";
        out << "@END\r\n\r\n";
    }
}

/// Reads the lines of a DUVARO file and writes as many bytes as the library its import gives,
/// synced and renamed into place as the import's batch puts its library in place.
inline void DuvaroFloor(const std::filesystem::path& input, std::uintmax_t librarySize,
                        const std::filesystem::path& target) {
    const std::string text = ReadFile(input);
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        count += end - at;
        at = end + 1;
    }
    const std::string bytes(static_cast<std::size_t>(librarySize), static_cast<char>(count & 0x7F));
    WriteDurably(target, bytes);
}

/// A legacy library of `symbols` schematic symbols of 8 pins, named SYM0 on.
inline void WriteSymbols(const std::filesystem::path& path, int symbols) {
    std::ofstream out(path, std::ios::binary);
    out << "ZUZ16LIB \"ZurozAVI00\"\n";
    for (int s = 0; s < symbols; ++s) {
        out << "ENTRY \"SYM" << s << "\"\nSYMBOL 1 0\n";
        for (int i = 0; i < 8; ++i) out << "PIN 1 1 -100 " << i * 50 << " \"P" << i << "\" -40 10 0 0 \"\"\n";
        out << "ITEM 3 1 0 -50 0 33 0 2 0 0 100 400 0 0\nITEM 5 1 0 0 0 33 0 2 0 0 40 0 18000 0\n"
               "TEXT 2 0 0 420 34 0 1 0 0 4 5 \"SYM\"\nEND\n";
    }
}

/// Reads the legacy file, parses every number and text of its lines and writes as many bytes as the
/// library the conversion gives, synced and renamed into place as the conversion's batch puts it.
inline void LegacyLibraryFloor(const std::filesystem::path& input, std::size_t librarySize,
                               const std::filesystem::path& target) {
    const std::string text = ReadFile(input);
    std::uint32_t sum = 0;
    const char* const stop = text.data() + text.size();
    for (const char* p = text.data(); p < stop;) {
        if (*p == ' ' || *p == '\n') {
            ++p;
        } else if (*p == '"') {
            const char* close = std::find(p + 1, stop, '"');
            sum += static_cast<std::uint32_t>(close - p);
            p = close + 1;
        } else {
            std::int32_t value = 0;
            const auto number = std::from_chars(p, stop, value);
            sum += static_cast<std::uint32_t>(value);
            // A keyword reads as no number and is passed over.
            p = number.ec == std::errc{}
                    ? number.ptr
                    : std::find_if(p, stop, [](char c) { return c == ' ' || c == '\n'; });
        }
    }
    WriteDurably(target, std::string(librarySize, static_cast<char>(sum & 0x7F)));
}

}  // namespace bench::converter
