// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

/* The contract between the control host (Bivbx11.dll) and a control file (*.vbx).
   A control file exports one C entry, VBX_ENTRY_NAME, that returns its module table.
   Nothing but these plain types crosses the boundary; no exception may leave a control. */

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Raised whenever the layout or meaning of anything below changes. */
#define VBX_ABI_VERSION 1u
#define VBX_ENTRY_NAME "VbxGetModule"

enum VbxType {
    VBX_INT16 = 1, /* data holds a signed 16-bit number */
    VBX_COLOR = 2, /* data holds 0x00RRGGBB */
    VBX_BOOL = 3   /* data holds 0 or 1 */
};

typedef struct VbxValue {
    int32_t type; /* enum VbxType */
    int32_t data;
} VbxValue;

/* One control as the control file keeps it; opaque to the host. */
typedef struct VbxControl VbxControl;

/* Results of the property calls. */
#define VBX_OK 0
#define VBX_FAILED 1

typedef struct VbxClass {
    const char* name;
    /* parent is a QWidget*; the control's widget becomes its child. Null on failure. */
    VbxControl* (*create)(void* parent);
    /* Also deletes the widget unless its parent already has. */
    void (*destroy)(VbxControl* control);
    int (*set_property)(VbxControl* control, int32_t index, VbxValue value);
    int (*get_property)(const VbxControl* control, int32_t index, VbxValue* value);
    /* The control's QWidget*, or null once its parent has deleted it. */
    void* (*widget)(const VbxControl* control);
} VbxClass;

typedef struct VbxModule {
    uint32_t abi_version; /* VBX_ABI_VERSION */
    uint32_t class_count;
    const VbxClass* classes;
} VbxModule;

typedef const VbxModule* (*VbxEntry)(void);

#ifdef __cplusplus
}
#endif
