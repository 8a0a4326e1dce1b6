#include "vbx.h"

#include "vbx_abi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include <dlfcn.h>

#include <map>
#include <mutex>
#include <string>

namespace vbx {
namespace {

[[noreturn]] void fail(const char* format, const QString& name) {
    throw Error(QString::fromLatin1(format).arg(name).toStdString());
}

[[noreturn]] void fail(const char* format, int index) {
    throw Error(QString::fromLatin1(format).arg(index).toStdString());
}

// The file in `folder` whose name matches `fileName` regardless of letter case; an exact
// match wins. Matching against the folder's own entries also keeps the name inside it.
QString findInFolder(const QString& folder, const QString& fileName) {
    const QDir dir(folder);
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')))
        return {};
    if (QFileInfo(dir.filePath(fileName)).isFile())
        return dir.filePath(fileName);
    const auto entries = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString& entry : entries) {
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return {};
}

// Control files stay loaded for the rest of the process: their widgets and accessibility
// factories may outlive any one Control.
const VbxModule* loadModule(const QString& folder, const QString& fileName) {
    static std::mutex mutex;
    static std::map<std::string, const VbxModule*> loaded;

    const QString path = findInFolder(folder, fileName);
    if (path.isEmpty())
        fail("Could not load '%1'", fileName);
    const std::string key = QFileInfo(path).canonicalFilePath().toStdString();

    const std::lock_guard lock(mutex);
    if (auto found = loaded.find(key); found != loaded.end())
        return found->second;

    void* handle = dlopen(key.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        fail("Could not load '%1'", fileName);
    auto entry = reinterpret_cast<VbxEntry>(dlsym(handle, VBX_ENTRY_NAME));
    const VbxModule* module = entry ? entry() : nullptr;
    if (!module || module->abi_version != VBX_ABI_VERSION) {
        dlclose(handle);
        fail("Could not load '%1'", fileName);
    }
    loaded.emplace(key, module);
    return module;
}

const VbxClass* findClass(const VbxModule* module, const QString& className) {
    const QByteArray wanted = className.toLatin1();
    for (std::uint32_t i = 0; i < module->class_count; ++i) {
        if (wanted == module->classes[i].name)
            return &module->classes[i];
    }
    fail("Could not create VBX class '%1'", className);
}

}  // namespace

Control::Control(const QString& fileName, const QString& className, QWidget* parent)
    : Control(QCoreApplication::applicationDirPath(), fileName, className, parent) {}

Control::Control(const QString& folder, const QString& fileName, const QString& className,
                 QWidget* parent)
    : class_(findClass(loadModule(folder, fileName), className)), control_(class_->create(parent)) {
    if (!control_)
        fail("Could not create VBX class '%1'", className);
}

Control::~Control() {
    class_->destroy(control_);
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
    if (class_->set_property(control_, index, raw) != VBX_OK)
        fail("Error setting property at index #%1", index);
}

Value Control::property(int index) const {
    VbxValue raw{};
    if (class_->get_property(control_, index, &raw) != VBX_OK)
        fail("Error getting property at index #%1", index);
    switch (raw.type) {
        case VBX_INT16:
            if (raw.data < INT16_MIN || raw.data > INT16_MAX)
                break;
            return Value::fromInt16(static_cast<std::int16_t>(raw.data));
        case VBX_COLOR:
            return Value::fromColor(QColor::fromRgb(static_cast<QRgb>(raw.data)));
        case VBX_BOOL:
            return Value::fromBool(raw.data != 0);
        default:
            break;
    }
    fail("Error getting property at index #%1", index);
}

void Control::setInt16(int index, int number) {
    if (number < INT16_MIN || number > INT16_MAX)
        fail("Error setting property at index #%1", index);
    setProperty(index, Value::fromInt16(static_cast<std::int16_t>(number)));
}

int Control::int16(int index) const {
    const Value value = property(index);
    if (value.type() != Value::Type::Int16)
        fail("Error getting property at index #%1", index);
    return value.toInt16();
}

QWidget* Control::widget() const {
    return static_cast<QWidget*>(class_->widget(control_));
}

}  // namespace vbx
