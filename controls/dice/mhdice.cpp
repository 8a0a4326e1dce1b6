// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mhdice.h"

#include "vbx_control.h"

#include <QCoreApplication>
#include <QPainter>

using namespace vbx::control;

// Setting WA_OpaquePaintEvent tells Qt not to clear the widget before painting, which holds only
// while paintEvent fills the whole rectangle. The face is announced here so that the accessible
// name exists before the first write to Value.
MhDice::MhDice(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(64, 64);
    announceFace();
}

// Value and AutoSize check, store and return within their own case. The colour cases only pick the
// field, and the shared tail converts and stores. Nothing is stored before its check has passed,
// so a refused write changes no state and asks for no repaint.
bool MhDice::writeProperty(int index, VbxValue value) {
    QColor* colour = nullptr;
    switch (index) {
        case Value: {
            const auto face = int16In(value, 1, 6);
            if (!face)
                return false;
            look_.value = *face;
            announceFace();
            update();
            return true;
        }
        case AutoSize: {
            const auto flag = boolOf(value);
            if (!flag)
                return false;
            autoSize_ = *flag;
            update();
            return true;
        }
        case BackColor:
            colour = &look_.back;
            break;
        case FillColor:
            colour = &look_.fill;
            break;
        case TopSideColor:
            colour = &look_.top;
            break;
        case RightSideColor:
            colour = &look_.right;
            break;
        case LeftSideColor:
            colour = &look_.left;
            break;
        default:
            return false;
    }
    // Only the colour cases get this far, so the pointer is set.
    const auto given = colorOf(value);
    if (!given)
        return false;
    *colour = *given;
    update();
    return true;
}

// An unknown index returns false and leaves *value untouched.
bool MhDice::readProperty(int index, VbxValue* value) const {
    switch (index) {
        case Value:
            *value = int16Value(look_.value);
            return true;
        case AutoSize:
            *value = boolValue(autoSize_);
            return true;
        case BackColor:
            *value = colorValue(look_.back);
            return true;
        case FillColor:
            *value = colorValue(look_.fill);
            return true;
        case TopSideColor:
            *value = colorValue(look_.top);
            return true;
        case RightSideColor:
            *value = colorValue(look_.right);
            return true;
        case LeftSideColor:
            *value = colorValue(look_.left);
            return true;
        default:
            return false;
    }
}

// With AutoSize off the 32-pixel square is centred: in a 64 by 64 control it runs from 16 to 48
// both ways. In a control smaller than 32 it reaches past the edges and is cut off.
QRectF MhDice::dieBounds() const {
    if (autoSize_)
        return QRectF(rect());
    QRectF bounds(0, 0, NaturalSize, NaturalSize);
    bounds.moveCenter(QRectF(rect()).center());
    return bounds;
}

void MhDice::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), look_.back);
    mhrun::paintDie(painter, dieBounds(), look_);
}

// The text is looked up at each call, so after a change of language the name stays as it was until
// Value is next written.
void MhDice::announceFace() {
    setAccessibleName(QCoreApplication::translate("MhDice", "Die showing %1").arg(look_.value));
}

// C linkage and default visibility keep the name findable in the built library. The tables are
// static because the caller receives a pointer to them, which must stay valid after the return.
extern "C" __attribute__((visibility("default"))) const VbxModule* VbxGetModule() {
    static const VbxClass classes[] = {classOf<MhDice>("MhDice")};
    static const VbxModule module{VBX_ABI_VERSION, 1, classes};
    return &module;
}
