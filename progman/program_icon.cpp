// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program_icon.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string_view>

namespace progman {
namespace fs = std::filesystem;

namespace {

// Takes a PNG icon out of an ELF program by reading its bytes, without running it. programIcon
// reads the identification, the file header, the section header table and the section names in
// turn, each step saying where or how to read the next, then looks for the section named
// kIconSection. File content is read through CheckedFile, which refuses ranges outside the file,
// and Fields decodes numbers in the program's byte order. iconFileContent tries programIcon first,
// then takes the whole file as a PNG.
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::uint32_t kNoBits = 8;  // SHT_NOBITS: a section with no bytes in the file
// The header count is a 16-bit field, so this keeps the table at or below 65535 * 256 bytes, just
// under 16 MiB.
constexpr std::uint64_t kMaxEntryBytes = 256;
constexpr std::uint64_t kMaxNamesBytes = 1 << 20;

// Reads the file at offsets it checks against the file's size.
class CheckedFile {
  public:
    // A size that cannot be had counts as 0, which makes bytes refuse any read of one byte or
    // more.
    explicit CheckedFile(const fs::path& path) : in_(path, std::ios::binary) {
        std::error_code ec;
        size_ = fs::file_size(path, ec);
        if (ec) {
            size_ = 0;
        }
    }

    // Bytes [offset, offset + count) of the file, or nothing when they lie outside it.
    std::optional<std::string> bytes(std::uint64_t offset, std::uint64_t count) {
        // The count is compared with the room left because offset + count could wrap round. With a
        // size of 100, offset 90 and count 20, 20 exceeds the 10 left and the read is refused.
        if (!in_ || offset > size_ || count > size_ - offset) {
            return std::nullopt;
        }
        std::string out(static_cast<std::size_t>(count), '\0');
        in_.seekg(static_cast<std::streamoff>(offset));
        if (!in_.read(out.data(), static_cast<std::streamsize>(count))) {
            return std::nullopt;
        }
        return out;
    }

  private:
    std::ifstream in_;
    std::uint64_t size_ = 0;
};

// Unsigned fields of an ELF structure in the file's byte order.
struct Fields {
    std::string_view data;
    bool bigEndian;

    // The bytes 01 02 give 0x0102 in big-endian order and 0x0201 in little-endian. The range is
    // not checked here, so the caller must have read enough data.
    std::uint64_t at(std::size_t offset, std::size_t width) const {
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < width; ++i) {
            const auto byte = static_cast<unsigned char>(data[offset + i]);
            value |= std::uint64_t{byte} << (8 * (bigEndian ? width - 1 - i : i));
        }
        return value;
    }
};

// Where one section lies, from its header.
struct Section {
    // An offset into the section-name table, not the name itself.
    std::uint32_t name;
    std::uint32_t type;
    std::uint64_t offset;
    std::uint64_t size;
};

}  // namespace

std::optional<std::string> programIcon(const fs::path& program) {
    std::error_code ec;
    // Never opened: a FIFO or device named like a program would hold the caller up.
    if (!fs::is_regular_file(program, ec)) {
        return std::nullopt;
    }
    CheckedFile file(program);
    const auto ident = file.bytes(0, 16);
    // The literal is split because a hex escape swallows every hex digit after it, and E is one.
    if (!ident || !ident->starts_with("\x7f"
                                      "ELF")) {
        return std::nullopt;
    }
    const char elfClass = (*ident)[4];
    const char byteOrder = (*ident)[5];
    if ((elfClass != 1 && elfClass != 2) || (byteOrder != 1 && byteOrder != 2)) {
        return std::nullopt;
    }
    const bool wide = elfClass == 2;
    const bool bigEndian = byteOrder == 2;
    const std::size_t word = wide ? 8 : 4;
    const auto header = file.bytes(0, wide ? 64 : 52);
    if (!header) {
        return std::nullopt;
    }
    const Fields h{*header, bigEndian};
    const std::uint64_t tableOffset = h.at(wide ? 40 : 32, word);
    const std::uint64_t entrySize = h.at(wide ? 58 : 46, 2);
    const std::uint64_t count = h.at(wide ? 60 : 48, 2);
    const std::uint64_t namesIndex = h.at(wide ? 62 : 50, 2);
    const std::uint64_t minimumEntry = wide ? 64 : 40;
    // Real tables are small: a file claiming more is not read into memory.
    if (entrySize < minimumEntry || entrySize > kMaxEntryBytes || namesIndex >= count) {
        return std::nullopt;
    }
    const auto table = file.bytes(tableOffset, count * entrySize);
    if (!table) {
        return std::nullopt;
    }
    // i must be below count, or substr would start past the table. The least entry size checked
    // above keeps these fields inside one entry.
    auto section = [&](std::uint64_t i) {
        const Fields s{std::string_view(*table).substr(i * entrySize, entrySize), bigEndian};
        return Section{static_cast<std::uint32_t>(s.at(0, 4)),
                       static_cast<std::uint32_t>(s.at(4, 4)), s.at(wide ? 24 : 16, word),
                       s.at(wide ? 32 : 20, word)};
    };
    const Section namesSection = section(namesIndex);
    if (namesSection.type == kNoBits || namesSection.size > kMaxNamesBytes) {
        return std::nullopt;
    }
    const auto names = file.bytes(namesSection.offset, namesSection.size);
    if (!names) {
        return std::nullopt;
    }
    // With the zero, six bytes are compared, so ".iconx" does not pass for ".icon".
    const std::string_view wanted(kIconSection, sizeof kIconSection);  // with its zero
    for (std::uint64_t i = 0; i < count; ++i) {
        const Section s = section(i);
        // The offset is checked first because compare throws when it starts beyond the end of the
        // names.
        if (s.name >= names->size() || names->compare(s.name, wanted.size(), wanted) != 0) {
            continue;
        }
        if (s.type == kNoBits || s.size > kMaxIconBytes) {
            return std::nullopt;
        }
        auto png = file.bytes(s.offset, s.size);
        if (!png || !png->starts_with(kPngSignature)) {
            return std::nullopt;
        }
        return png;
    }
    return std::nullopt;
}

// An ELF file without a usable icon also reaches the second attempt, but it begins with 0x7f and
// so fails the signature test.
std::optional<std::string> iconFileContent(const fs::path& file) {
    if (auto icon = programIcon(file)) {
        return icon;
    }
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        return std::nullopt;
    }
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec || size > kMaxIconBytes) {
        return std::nullopt;
    }
    auto png = CheckedFile(file).bytes(0, size);
    if (!png || !png->starts_with(kPngSignature)) {
        return std::nullopt;
    }
    return png;
}

}  // namespace progman
