// Where a box runs: the desktop, or the whole application.
#pragma once

#include "platform/framework/group.h"

namespace rally::editor {

// The group a box runs in; nullptr when no application is running.
ui::TGroup* BoxOwner(bool inApp);

// A width x height rectangle centred over the owner, remainders dropped.
ui::TRect CentredIn(const ui::TGroup& owner, int width, int height);

}  // namespace rally::editor
