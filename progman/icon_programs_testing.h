// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Programs that carry an icon, made for tests as the build makes the real ones.
#include <QBuffer>
#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace icon_programs {

// A PNG of one colour.
inline std::string pngOf(const QColor& colour, int size = 16) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "PNG"));
    return bytes.toStdString();
}

// A copy of a system program at `to` whose section `section` holds `content`, in another
// object format when one is given (objcopy's name, e.g. "elf32-i386").
inline void writeProgram(const std::filesystem::path& to, const std::string& content,
                         const std::string& section = ".icon", const std::string& format = "") {
    const std::filesystem::path data = to.string() + ".section";
    std::ofstream(data, std::ios::binary) << content;
    const std::string command =
        std::string(KUBOS_OBJCOPY) + (format.empty() ? "" : " -O " + format) + " --add-section " +
        section + "='" + data.string() + "' /bin/true '" + to.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::filesystem::remove(data);
    std::filesystem::permissions(to, std::filesystem::perms::owner_all);
}

}  // namespace icon_programs
