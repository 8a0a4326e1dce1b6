// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// For control files: turns a QWidget subclass into a class table entry of the host's ABI.
// The widget class W provides
//     explicit W(QWidget* parent);
//     bool writeProperty(int index, VbxValue value);   // false: refused
//     bool readProperty(int index, VbxValue* value) const;  // false: no such property

#include "vbx_abi.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <optional>

namespace vbx::control {

// Value helpers for the widget classes.
inline VbxValue int16Value(int number) {
    return VbxValue{VBX_INT16, number};
}
inline VbxValue colorValue(const QColor& colour) {
    return VbxValue{VBX_COLOR, static_cast<std::int32_t>(colour.rgb() & 0xffffffu)};
}
inline VbxValue boolValue(bool flag) {
    return VbxValue{VBX_BOOL, flag ? 1 : 0};
}

// The number carried by an int16 value when it lies in [low, high].
inline std::optional<int> int16In(VbxValue value, int low, int high) {
    if (value.type != VBX_INT16 || value.data < low || value.data > high ||
        value.data < INT16_MIN || value.data > INT16_MAX)
        return std::nullopt;
    return value.data;
}
inline std::optional<QColor> colorOf(VbxValue value) {
    if (value.type != VBX_COLOR || value.data < 0 || value.data > 0xffffff)
        return std::nullopt;
    return QColor::fromRgb(static_cast<QRgb>(value.data));
}
inline std::optional<bool> boolOf(VbxValue value) {
    if (value.type != VBX_BOOL || (value.data != 0 && value.data != 1))
        return std::nullopt;
    return value.data == 1;
}

// What the host holds: the widget may be deleted by its parent first.
template <class W>
struct Hosted {
    QPointer<W> widget;
};

template <class W>
Hosted<W>* hosted(VbxControl* control) {
    return reinterpret_cast<Hosted<W>*>(control);
}
template <class W>
const Hosted<W>* hosted(const VbxControl* control) {
    return reinterpret_cast<const Hosted<W>*>(control);
}

template <class W>
VbxClass classOf(const char* name) {
    VbxClass c{};
    c.name = name;
    c.create = [](void* parent) -> VbxControl* {
        try {
            auto* h = new Hosted<W>{new W(static_cast<QWidget*>(parent))};
            return reinterpret_cast<VbxControl*>(h);
        } catch (...) {
            return nullptr;
        }
    };
    c.destroy = [](VbxControl* control) {
        auto* h = hosted<W>(control);
        if (!h)
            return;
        delete h->widget.data();
        delete h;
    };
    c.set_property = [](VbxControl* control, std::int32_t index, VbxValue value) -> int {
        auto* h = hosted<W>(control);
        try {
            return h && h->widget && h->widget->writeProperty(index, value) ? VBX_OK : VBX_FAILED;
        } catch (...) {
            return VBX_FAILED;
        }
    };
    c.get_property = [](const VbxControl* control, std::int32_t index, VbxValue* value) -> int {
        auto* h = hosted<W>(control);
        try {
            return h && h->widget && value && h->widget->readProperty(index, value) ? VBX_OK
                                                                                    : VBX_FAILED;
        } catch (...) {
            return VBX_FAILED;
        }
    };
    c.widget = [](const VbxControl* control) -> void* {
        auto* h = hosted<W>(control);
        return h ? static_cast<QWidget*>(h->widget.data()) : nullptr;
    };
    return c;
}

}  // namespace vbx::control
