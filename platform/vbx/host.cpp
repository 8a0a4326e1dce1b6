// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The control host Bivbx11.dll: loads control files, finds their classes and passes
// properties through, behind the C table the trainer loads at run time.
#include "vbx_abi.h"
#include "vbx_files.h"
#include "vbx_host_abi.h"

#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

#include <cstring>
#include <map>
#include <mutex>

// What the caller holds as a handle: the control together with the class that made it, so later
// calls reach the right functions. cls points into the control file's own table, which stays valid
// because an accepted module is not unloaded.
struct VbxHostControl {
    const VbxClass* cls;
    VbxControl* control;
};

namespace {

// Control files stay loaded for the rest of the process: their widgets and accessibility
// factories may outlive any one control. Null when the file cannot be loaded.
const VbxModule* loadModule(const QString& folder, const QString& fileName) {
    static std::mutex mutex;
    static std::map<QByteArray, const VbxModule*> loaded;

    const QString path = vbx::findInFolder(folder, fileName);
    if (path.isEmpty())
        return nullptr;
    // The canonical path is the key, so a file reached through a link or another spelling of its
    // folder is found as already loaded.
    const QByteArray key = QFile::encodeName(QFileInfo(path).canonicalFilePath());

    // Held from the lookup to the insertion, so two threads cannot both load and enter the same
    // file.
    const std::lock_guard lock(mutex);
    if (auto found = loaded.find(key); found != loaded.end())
        return found->second;

    // RTLD_NOW makes an unresolved symbol fail here and not in a later call. RTLD_LOCAL keeps the
    // symbols of one control file out of the lookup for others, which all export the same entry
    // name.
    void* handle = dlopen(key.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return nullptr;
    auto entry = reinterpret_cast<VbxEntry>(dlsym(handle, VBX_ENTRY_NAME));
    const VbxModule* module = entry ? entry() : nullptr;
    // The version is checked before the class table is used, since another version may lay it out
    // differently. A rejected file is not remembered, so the next request tries it again.
    if (!module || module->abi_version != VBX_ABI_VERSION) {
        dlclose(handle);
        return nullptr;
    }
    loaded.emplace(key, module);
    return module;
}

// Unlike file names, class names must match in letter case. The first match wins.
const VbxClass* findClass(const VbxModule* module, const char* className) {
    for (std::uint32_t i = 0; i < module->class_count; ++i) {
        if (std::strcmp(className, module->classes[i].name) == 0)
            return &module->classes[i];
    }
    return nullptr;
}

// An unknown class and a class whose create returns null give the same result. *made is written
// only on success.
int create(const char* folder, const char* file, const char* className, void* parent,
           VbxHostControl** made) {
    const VbxModule* module = loadModule(QString::fromUtf8(folder), QString::fromUtf8(file));
    if (module == nullptr)
        return VBX_HOST_NO_FILE;
    const VbxClass* cls = findClass(module, className);
    VbxControl* control = cls != nullptr ? cls->create(parent) : nullptr;
    if (control == nullptr)
        return VBX_HOST_NO_CLASS;
    *made = new VbxHostControl{cls, control};
    return VBX_HOST_CREATED;
}

// The control goes first, because its destroy function is reached through the handle that is
// deleted next.
void destroy(VbxHostControl* control) {
    if (control == nullptr)
        return;
    control->cls->destroy(control->control);
    delete control;
}

int setProperty(VbxHostControl* control, int32_t index, VbxValue value) {
    return control->cls->set_property(control->control, index, value);
}

int getProperty(const VbxHostControl* control, int32_t index, VbxValue* value) {
    return control->cls->get_property(control->control, index, value);
}

void* widget(const VbxHostControl* control) {
    return control->cls->widget(control->control);
}

// Filled by position, so the order must follow the fields of VbxHost.
const VbxHost kHost = {VBX_HOST_ABI_VERSION, create, destroy, setProperty, getProperty, widget};

}  // namespace

// Exported explicitly so that dlsym finds it even in a build that hides symbols by default. The
// table is static and the caller must not free it.
extern "C" __attribute__((visibility("default"))) const VbxHost* VbxGetHost(void) {
    return &kHost;
}
