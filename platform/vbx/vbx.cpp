// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vbx.h"

#include "vbx_files.h"
#include "vbx_host_abi.h"

#include <QCoreApplication>
#include <QFile>
#include <QWidget>

#include <dlfcn.h>

#include <mutex>

namespace vbx {
namespace {

// The documented English texts, in the user's language where a translation is installed.
[[noreturn]] void fail(const char* format, const QString& name) {
    // The text is translated before the name replaces %1, so one catalogue entry serves every
    // name. QT_TRANSLATE_NOOP at the callers marks these texts for extraction under the same "vbx"
    // context.
    throw Error(QCoreApplication::translate("vbx", format).arg(name).toStdString());
}

[[noreturn]] void fail(const char* format, int index) {
    throw Error(QCoreApplication::translate("vbx", format).arg(index).toStdString());
}

// The control host, loaded from the program's own folder on first use and kept for the rest
// of the process. A host that is missing or not loadable fails like a control file.
const VbxHost& host() {
    static std::mutex mutex;
    static const VbxHost* loaded = nullptr;
    const QString fileName = QStringLiteral("BIVBX11.DLL");

    // Held through the whole load, so two threads making their first control cannot both load the
    // host.
    const std::lock_guard lock(mutex);
    if (loaded != nullptr)
        return *loaded;
    const QString path = findInFolder(QCoreApplication::applicationDirPath(), fileName);
    void* handle = path.isEmpty()
                       ? nullptr
                       : dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        fail(QT_TRANSLATE_NOOP("vbx", "Could not load '%1'"), fileName);
    auto entry = reinterpret_cast<VbxHostEntry>(dlsym(handle, VBX_HOST_ENTRY_NAME));
    const VbxHost* table = entry ? entry() : nullptr;
    // The version is compared before any function in the table is used, as another version may lay
    // the table out differently. On failure nothing is remembered, so the next control tries
    // again.
    if (!table || table->abi_version != VBX_HOST_ABI_VERSION) {
        dlclose(handle);
        fail(QT_TRANSLATE_NOOP("vbx", "Could not load '%1'"), fileName);
    }
    // The library is left open from here on, because the table and the functions it points to live
    // inside it.
    loaded = table;
    return *loaded;
}

}  // namespace

Control::Control(const QString& fileName, const QString& className, QWidget* parent)
    : Control(QCoreApplication::applicationDirPath(), fileName, className, parent) {}

// The host is fetched first, so its own load error comes before any about the control file. When
// creation fails the constructor throws and the destructor does not run, so there is no control to
// release. The UTF-8 buffers last only for the duration of the create call.
Control::Control(const QString& folder, const QString& fileName, const QString& className,
                 QWidget* parent)
    : host_(&host()) {
    switch (host_->create(folder.toUtf8().constData(), fileName.toUtf8().constData(),
                          className.toUtf8().constData(), parent, &control_)) {
        case VBX_HOST_CREATED:
            return;
        case VBX_HOST_NO_FILE:
            fail(QT_TRANSLATE_NOOP("vbx", "Could not load '%1'"), fileName);
        default:
            fail(QT_TRANSLATE_NOOP("vbx", "Could not create VBX class '%1'"), className);
    }
}

// Works before or after the parent window is gone: the control file deletes the widget only if the
// parent has not already done so.
Control::~Control() {
    host_->destroy(control_);
}

void Control::setProperty(int index, const Value& value) {
    VbxValue raw{};
    switch (value.type()) {
        case Value::Type::Int16:
            raw.type = VBX_INT16;
            break;
        case Value::Type::Color:
            raw.type = VBX_COLOR;
            break;
        case Value::Type::Bool:
            raw.type = VBX_BOOL;
            break;
    }
    raw.data = value.data();
    if (host_->set_property(control_, index, raw) != VBX_OK)
        fail(QT_TRANSLATE_NOOP("vbx", "Error setting property at index #%1"), index);
}

Value Control::property(int index) const {
    VbxValue raw{};
    if (host_->get_property(control_, index, &raw) != VBX_OK)
        fail(QT_TRANSLATE_NOOP("vbx", "Error getting property at index #%1"), index);
    switch (raw.type) {
        case VBX_INT16:
            // A number that does not fit is an error, not a wrapped value: 40000 would otherwise
            // read as -25536.
            if (raw.data < INT16_MIN || raw.data > INT16_MAX)
                break;
            return Value::fromInt16(static_cast<std::int16_t>(raw.data));
        case VBX_COLOR:
            return Value::fromColor(QColor::fromRgb(static_cast<QRgb>(raw.data)));
        case VBX_BOOL:
            // Any non-zero flag is stored as 1, so it compares equal to Value::fromBool(true).
            return Value::fromBool(raw.data != 0);
        default:
            break;
    }
    // Reached for an unknown type or a number out of range; fail does not return, so no value is
    // needed here.
    fail(QT_TRANSLATE_NOOP("vbx", "Error getting property at index #%1"), index);
}

void Control::setInt16(int index, int number) {
    // Checked before the cast, which would turn 32768 into -32768 and set a wrong value without an
    // error.
    if (number < INT16_MIN || number > INT16_MAX)
        fail(QT_TRANSLATE_NOOP("vbx", "Error setting property at index #%1"), index);
    setProperty(index, Value::fromInt16(static_cast<std::int16_t>(number)));
}

int Control::int16(int index) const {
    const Value value = property(index);
    // Without this check a colour or flag would be cut down to 16 bits and returned as a number.
    if (value.type() != Value::Type::Int16)
        fail(QT_TRANSLATE_NOOP("vbx", "Error getting property at index #%1"), index);
    return value.toInt16();
}

QWidget* Control::widget() const {
    // The cast is valid because the control contract has the pointer start out as a QWidget*. The
    // caller does not own it.
    return static_cast<QWidget*>(host_->widget(control_));
}

}  // namespace vbx
