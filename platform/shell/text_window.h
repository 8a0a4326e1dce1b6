// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace shell {

// A document's text, read-only, in a window titled with its file name: what stands in for the
// program that opens text files where the desktop has none. Esc closes it.
class TextWindow final : public QWidget {
    Q_OBJECT
  public:
    TextWindow(const QString& title, const QString& text);

    QString text() const;

  private:
    QPlainTextEdit* view_;
};

}  // namespace shell
