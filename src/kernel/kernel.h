// Everything of the kernel's face.
#pragma once

#include "kernel/components.h"
#include "kernel/database.h"
#include "kernel/design_builder.h"
#include "kernel/design_objects.h"
#include "kernel/devices.h"
#include "kernel/env.h"
#include "kernel/files.h"
#include "kernel/graphics.h"
#include "kernel/items.h"
#include "kernel/kernel_state.h"
#include "kernel/objects.h"
#include "kernel/records.h"
#include "kernel/symbols.h"
#include "kernel/types.h"
