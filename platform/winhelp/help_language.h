// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

namespace winhelp {

// The languages a help file is wanted in, most wanted first, from the learner's languages as
// Qt reads them from the environment (QLocale::uiLanguages(): "de-DE", "de", "fr"): language
// codes without country or script ("de", "fr"), each once, and none from the first English
// one on, since English is what every help file is written in.
QStringList helpLanguages(const QStringList& uiLanguages);

}  // namespace winhelp
