// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_window.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QVBoxLayout>

namespace shell {

// Builds the window around a single text view that fills it without margins. Lines are not
// wrapped, so columns stay aligned and long lines scroll sideways. The view is a child of the
// window and is deleted with it.
TextWindow::TextWindow(const QString& title, const QString& text)
    : view_(new QPlainTextEdit(this)) {
    setWindowTitle(title);
    view_->setReadOnly(true);
    // Notes of this age line their tables up in a fixed-pitch face.
    view_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    view_->setLineWrapMode(QPlainTextEdit::NoWrap);
    view_->setPlainText(text);
    view_->setAccessibleName(title);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    const QFontMetrics metrics(view_->font());
    // Room for about 82 characters and 30 lines: with an 8-pixel x and 16-pixel line spacing, 680
    // by 480 pixels.
    resize(metrics.horizontalAdvance(QLatin1Char('x')) * 82 + 24, metrics.lineSpacing() * 30);
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

QString TextWindow::text() const {
    return view_->toPlainText();
}

}  // namespace shell
