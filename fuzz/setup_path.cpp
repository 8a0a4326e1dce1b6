// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz_targets.h"

#include "setup_checks.h"

#include <QString>

namespace kubos_fuzz {

// Runs setup's path helpers on arbitrary text and checks that their results agree with each other.
// The tidied path goes on to the directory checks, while the source folder is taken from the raw
// text.
void SetupPath(Input data) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data.data()),
                                           static_cast<qsizetype>(data.size()));

    const QString tidied = setup::TidyPath(text);
    Check(tidied.size() <= setup::kMaxTextLength, "a tidied path is longer than a field");
    Check(!tidied.startsWith(u' '), "a tidied path starts with a blank");
    qsizetype first = 0;
    while (first < text.size() && text[first] == u' ') {
        ++first;
    }
    // After the leading blanks the tidied path has to be a prefix of the text, so nothing in its
    // middle may change.
    Check(text.mid(first).startsWith(tidied), "tidying changed more than the ends");
    // Only a text longer than a field can end in a backslash after the cut.
    if (text.size() - first <= setup::kMaxTextLength) {
        Check(!tidied.endsWith(u'\\'), "a tidied path ends with a backslash");
        Check(setup::TidyPath(tidied) == tidied, "tidying twice changes the path again");
    }

    const QString source = setup::sourceDirOf(text);
    Check(source.size() <= setup::kMaxDirLength, "a source folder is longer than 63 characters");
    // An empty source folder passes as well, since a string contains the empty string.
    Check(text.contains(source), "a source folder that is not part of the program path");

    const setup::DirectoryCheck check = setup::checkDirectory(tidied);
    Check((check == setup::DirectoryCheck::Blank) == tidied.isEmpty(),
          "a blank directory is not reported as blank");
    if (check == setup::DirectoryCheck::Ok) {
        // The length is tested first, which keeps tidied[1] in range.
        Check(tidied.size() >= 3 && tidied[1] == u':', "a directory without a drive passed");
        const QString parent = setup::parentDir(tidied);
        // Comparing the first two characters, such as "C:", is enough to tell the drives apart;
        // the rest of the parent is not compared.
        Check(parent.size() <= tidied.size() + 1 && tidied.startsWith(parent.left(2)),
              "the parent folder is on another drive");
        Check(setup::onHardDisk(tidied) == (setup::driveNumber(tidied) >= 3),
              "hard disk and drive number disagree");
    }
}

}  // namespace kubos_fuzz
