// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class TPanel;

// The About box: product name and version, the book the trainer comes with, its
// author and publisher.
class TAboutBox : public QDialog {
    Q_OBJECT
  public:
    explicit TAboutBox(QWidget* parent = nullptr);

    TPanel* Panel1;
    TPanel* Panel3;
    QLabel* Image2;
    QLabel* ProductName;
    QLabel* Label1;
    QLabel* Label3;
    QLabel* Label2;
    QPushButton* OKButton;

  protected:
    void showEvent(QShowEvent* event) override;
};
