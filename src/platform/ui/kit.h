// All that an ordinary form needs of the form kit.
#pragma once

#include "platform/base/text.h"
#include "platform/ui/form.h"
#include "platform/ui/grid.h"
#include "platform/ui/messages.h"
#include "platform/ui/theme.h"
