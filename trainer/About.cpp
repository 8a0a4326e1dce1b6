// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "About.h"

#include "Fonts.h"
#include "Icon.h"
#include "widgets/Panel.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

// Builds a dialog of fixed size from hand-placed pixel coordinates, then centres and focuses it
// whenever it is shown. The constructor creates each control once, and Qt's parent ownership
// deletes them with the dialog. makeLabel serves the one-line labels, whose size follows their
// text.
QLabel* makeLabel(QWidget* parent, const QString& text, const QFont& font, int left, int top) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->move(left, top);
    label->adjustSize();
    return label;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("About"));
    // setWindowFlags replaces the whole set, so the dialog type and each title bar part must be
    // named again beside the fixed-size hint.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(292, 248);

    Panel1 = new TPanel(this, TPanel::Bevel::Lowered, TPanel::Bevel::Raised);
    Panel1->setGeometry(8, 8, 277, 185);

    Panel3 = new TPanel(Panel1, TPanel::Bevel::Lowered);
    Panel3->setGeometry(8, 8, 73, 53);
    Image2 = new QLabel(Panel3);
    // One pixel less than Panel3 on each side, which leaves the panel's edge uncovered.
    Image2->setGeometry(1, 1, 71, 51);
    Image2->setAlignment(Qt::AlignCenter);
    // The size is in logical pixels; the ratio lets a high-density screen get a sharper picture at
    // the same 44 x 44.
    Image2->setPixmap(kubosIcon().pixmap(QSize(44, 44), devicePixelRatioF()));
    Image2->setAccessibleName(tr("Kubos picture"));

    const QFont bold = fonts::msSansSerifBold();
    const QFont system = fonts::system();
    ProductName = makeLabel(Panel1, tr("Kubos 1.0"), bold, 104, 12);
    // Not made with makeLabel: wrapping needs the fixed width of 173.
    Label1 = new QLabel(tr("Estimating with Dice: a Workbook for Learners"), Panel1);
    Label1->setFont(system);
    Label1->setGeometry(80, 96, 173, 37);
    Label1->setWordWrap(true);
    Label3 = makeLabel(Panel1, tr("by the Kubos authors"), system, 80, 136);
    Label2 = makeLabel(Panel1, tr("Published by the Kubos project"), system, 13, 160);

    // A child of the dialog, not of Panel1, so its position counts from the dialog's corner, below
    // the panel's end at 193.
    OKButton = new QPushButton(tr("OK"), this);
    OKButton->setFont(bold);
    OKButton->setGeometry(108, 206, 77, 27);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TAboutBox::showEvent(QShowEvent* event) {
    // Centred on the screen each time it opens, with the focus on OK.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // On a free area of 1024 x 768 at the origin the centre is (511, 383), so the dialog's
        // corner goes to (365, 259).
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    OKButton->setFocus();
    QDialog::showEvent(event);
}
