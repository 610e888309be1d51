// A whole render from good arguments to the written file: opening the input, loading the plug-in,
// working out rate and length, the render with its progress, and the summary.
#pragma once

#include "tools/render/RenderOptions.h"

#include <ostream>

namespace tl::render
{

/** The tool's exit status. */
enum ExitCode
{
    exitSuccess = 0,
    exitBadArguments = 1,   // including arguments that do not fit the input or the plug-in
    exitFailure = 2         // a file or the plug-in cannot be used
};

/** Runs the render, printing the summary to out and problems and progress to err. Message thread,
    with JUCE initialised. */
ExitCode runRenderJob (const RenderOptions& options, std::ostream& out, std::ostream& err);

} // namespace tl::render
