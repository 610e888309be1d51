// One parameter change on its way to the open editor.
#pragma once

namespace tl
{

struct QueuedParameter
{
    int index = 0;
    bool stepped = false;
    float value = 0.0f;     // for a continuous parameter
    int step = 0;           // for a stepped one
};

} // namespace tl
