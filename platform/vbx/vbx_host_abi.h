// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

/* The contract between the trainer and the control host (Bivbx11.dll), which the trainer
   loads at run time from its own folder. The host exports one C entry, VBX_HOST_ENTRY_NAME,
   that returns its table. Nothing but these plain types crosses the boundary; the texts the
   user sees are the trainer's. */

#include "vbx_abi.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Raised whenever the layout or meaning of anything below changes. */
#define VBX_HOST_ABI_VERSION 1u
#define VBX_HOST_ENTRY_NAME "VbxGetHost"

/* Results of create. */
#define VBX_HOST_CREATED 0
#define VBX_HOST_NO_FILE 1  /* the control file is missing or cannot be loaded */
#define VBX_HOST_NO_CLASS 2 /* the file has no such class, or it made no control */

/* One control created through the host; opaque to the trainer. */
typedef struct VbxHostControl VbxHostControl;

typedef struct VbxHost {
    uint32_t abi_version; /* VBX_HOST_ABI_VERSION */
    /* Loads control file `file` from `folder` (both UTF-8; the letter case of `file` does not
       matter) and creates a control of class `class_name` on `parent` (a QWidget*) into
       `*control`. */
    int (*create)(const char* folder, const char* file, const char* class_name, void* parent,
                  VbxHostControl** control);
    /* Also deletes the widget unless its parent already has. */
    void (*destroy)(VbxHostControl* control);
    /* VBX_OK or VBX_FAILED, as the control answers. */
    int (*set_property)(VbxHostControl* control, int32_t index, VbxValue value);
    int (*get_property)(const VbxHostControl* control, int32_t index, VbxValue* value);
    /* The control's QWidget*, or null once its parent has deleted it. */
    void* (*widget)(const VbxHostControl* control);
} VbxHost;

typedef const VbxHost* (*VbxHostEntry)(void);

#ifdef __cplusplus
}
#endif
