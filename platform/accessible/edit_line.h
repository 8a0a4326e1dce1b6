// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

// A one-line edit a screen reader speaks once and whole as the focus reaches it. Qt 6.4's
// stock description of a line edit reports its text attributes in runs of no width, from
// which Orca 43 builds the spoken line one letter short; and the select-all of a Tab into
// the edit is told before the focus, so Orca speaks the text as a selection first and then
// again with the focus. This edit's description reports one run over the whole text, and
// the select-all follows the focus.
class EditLine final : public QLineEdit {
  public:
    explicit EditLine(const QString& text, QWidget* parent = nullptr);

    // Where the character at `offset` is drawn, in the edit's own coordinates; empty outside
    // the text.
    QRect characterPlace(int offset) const;

    // Whether Tab selects the whole text, as a line edit does unless told not to.
    void setSelectsOnTab(bool selects) { selectsOnTab_ = selects; }
    // Whether a screen reader is told of the selection. An edit the learner cannot type into
    // may select its text only to show the focus; that is no news to a listener.
    void setSelectionTold(bool told) { selectionTold_ = told; }
    bool selectionTold() const { return selectionTold_; }

  protected:
    void focusInEvent(QFocusEvent* event) override;

  private:
    bool selectsOnTab_ = true;
    bool selectionTold_ = true;
};
