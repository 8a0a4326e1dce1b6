// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help_language.h"

#include <gtest/gtest.h>

using winhelp::helpLanguages;

// Runs a table of language lists through helpLanguages and compares each result as a whole, so the
// order of the codes counts too.
TEST(HelpLanguages, LanguagesWithoutCountryUpToEnglish) {
    const struct {
        QStringList ui;
        QStringList wanted;
    } cases[] = {
        {{"de-DE", "de"}, {"de"}},
        {{"fr-CA", "fr", "de"}, {"fr", "de"}},
        {{"es_ES.UTF-8"}, {"es"}},
        {{"sr-Latn-RS"}, {"sr"}},
        {{"en-US", "en"}, {}},
        {{"en-GB", "de"}, {}},  // English first: the help's own
        {{"nl", "en", "de"}, {"nl"}},
        {{"C"}, {}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        // A mismatch does not stop the loop; the joined input tells which row failed.
        EXPECT_EQ(helpLanguages(c.ui), c.wanted) << c.ui.join(',').toStdString();
    }
}
