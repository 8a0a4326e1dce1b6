// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QString>

#include <cstdint>
#include <memory>
#include <stdexcept>

class QWidget;
struct VbxHost;
struct VbxHostControl;

// Controls of control files through the control host Bivbx11.dll, which is loaded from the
// program's own folder when the first control is made: nothing links it, so a host that is
// missing or broken is an error to show, as a control file that cannot be loaded is.
namespace vbx {

// what() is the text the user sees, e.g. "Could not load 'GAUGE.VBX'".
class Error : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A property value as it crosses to a control: a signed 16-bit number, a colour or a flag.
class Value {
  public:
    enum class Type { Int16, Color, Bool };

    static Value fromInt16(std::int16_t number) { return Value(Type::Int16, number); }
    // Only red, green and blue are kept.
    static Value fromColor(const QColor& colour) {
        return Value(Type::Color, static_cast<std::int32_t>(colour.rgb() & 0xffffffu));
    }
    static Value fromBool(bool flag) { return Value(Type::Bool, flag ? 1 : 0); }

    Type type() const { return type_; }
    std::int16_t toInt16() const { return static_cast<std::int16_t>(data_); }
    QColor toColor() const { return QColor(static_cast<QRgb>(data_) | 0xff000000u); }
    bool toBool() const { return data_ != 0; }
    std::int32_t data() const { return data_; }

    friend bool operator==(const Value&, const Value&) = default;

  private:
    Value(Type type, std::int32_t data) : type_(type), data_(data) {}
    Type type_;
    std::int32_t data_;
};

// One control of a control file, with its widget on a parent window.
class Control {
  public:
    // Loads `fileName` from the program's own folder (letter case of the name does not
    // matter) and creates a control of class `className` on `parent`.
    // Throws "Could not load '<fileName>'" or "Could not create VBX class '<className>'",
    // and "Could not load 'BIVBX11.DLL'" when the host itself cannot be loaded.
    Control(const QString& fileName, const QString& className, QWidget* parent);
    // The same from another folder; the host still comes from the program's.
    Control(const QString& folder, const QString& fileName, const QString& className,
            QWidget* parent);
    ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // Throws "Error setting property at index #<index>" when the control refuses it.
    void setProperty(int index, const Value& value);
    // Throws "Error getting property at index #<index>" when the control has no such property.
    Value property(int index) const;

    // A whole-number property: a number outside 16 bits is refused like any bad value,
    // and a property of another type cannot be read as one.
    void setInt16(int index, int number);
    int int16(int index) const;

    // Null once the parent window has deleted the widget.
    QWidget* widget() const;

  private:
    const VbxHost* host_;
    VbxHostControl* control_ = nullptr;
};

}  // namespace vbx
