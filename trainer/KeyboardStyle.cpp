#include "KeyboardStyle.h"

#include <QProxyStyle>

namespace {

class KeyboardProxyStyle final : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_MenuBar_AltKeyNavigation) {
            return 1;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

QStyle* keyboardStyle() {
    return new KeyboardProxyStyle;
}
