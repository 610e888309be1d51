// Reading saved state back into the bank: a whole bank of any known version, or one program
// record handed back for a host preset. Nothing changes unless the data can be read completely.
#pragma once

#include "engine/bank/DocumentConverter.h"

#include <juce_core/juce_core.h>

namespace tl
{

class Document;

/** The status texts of a bank that cannot be restored. */
extern const char* const newerBankVersionMessage;
extern const char* const damagedBankMessage;

/** The status text for a failed restore; empty for a converted bank. */
juce::String describeRestoreFailure (ConversionStatus status);

/** Converts a saved bank into the document; the document changes only when converted. */
ConversionStatus restoreBank (Document& document, const void* data, int sizeInBytes);

/** Converts one saved program record into record `program`; false leaves the document as it was. */
bool restoreProgram (Document& document, int program, const void* data, int sizeInBytes);

} // namespace tl
