// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeyboardStyle.h"

#include "painted_icon.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <QVariantMap>

#include <algorithm>

namespace {

// The ">>" of a tool bar's or menu bar's extension button, drawn rather than read from the
// style's picture files: reading those loads every image format plugin, at the start of
// every program with a menu bar, for a button that a fixed window never shows.
QIcon extensionIcon(bool vertical) {
    return paintedIcon([vertical](QPainter& p, const QRect& rect, bool disabled) {
        p.translate(rect.center());
        if (vertical) {
            p.rotate(90);
        }
        const qreal s = std::min(rect.width(), rect.height()) / 8.0;
        p.setPen(QPen(disabled ? QColor(160, 160, 160) : QColor(64, 64, 64), s));
        for (const qreal x : {-1.5 * s, 0.5 * s}) {
            p.drawPolyline(
                QPolygonF({QPointF(x, -2 * s), QPointF(x + s * 1.5, 0), QPointF(x, 2 * s)}));
        }
    });
}

class KeyboardProxyStyle final : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_MenuBar_AltKeyNavigation) {
            return 1;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    // A menu bar item named in the bar's kMenuCaptionsShown property is drawn with the
    // caption given there: its letter underlined, though the item does not take it.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_MenuBarItem && widget != nullptr) {
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
                const QVariantMap shown = widget->property(kMenuCaptionsShown).toMap();
                if (const auto found = shown.constFind(item->text); found != shown.cend()) {
                    QStyleOptionMenuItem drawn(*item);
                    drawn.text = found->toString();
                    QProxyStyle::drawControl(element, &drawn, painter, widget);
                    return;
                }
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (icon == SP_ToolBarHorizontalExtensionButton ||
            icon == SP_ToolBarVerticalExtensionButton) {
            return extensionIcon(icon == SP_ToolBarVerticalExtensionButton);
        }
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

}  // namespace

QStyle* keyboardStyle() {
    return new KeyboardProxyStyle;
}
