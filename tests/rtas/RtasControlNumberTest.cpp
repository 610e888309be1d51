// Host control numbers of the RTAS layer: any int a host sends maps to a parameter or to none,
// without overflowing on the way.
#include "platform/rtas/RtasPlugInInstance.h"

#include <gtest/gtest.h>

#include <climits>

namespace tl::rtas
{

// Evaluated by the compiler, where an overflowing subtraction would not compile at all.
static_assert (parameterIndexOfControl (INT_MIN, 1224) == -1);
static_assert (parameterIndexOfControl (INT_MIN + 1, 1224) == -1);
static_assert (parameterIndexOfControl (INT_MAX, 1224) == -1);

TEST (RtasControlNumber, EveryIntMapsToAParameterOrToNone)
{
    struct Case { int control; int index; };
    const Case cases[] = {
        { INT_MIN, -1 }, { INT_MIN + 1, -1 }, { -1, -1 }, { 0, -1 }, { bypassControl, -1 },
        { 2, 0 }, { 18, 16 }, { 1225, 1223 }, { 1226, -1 }, { INT_MAX - 1, -1 }, { INT_MAX, -1 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (parameterIndexOfControl (c.control, 1224), c.index) << "control " << c.control;
}

} // namespace tl::rtas
