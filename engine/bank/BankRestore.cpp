/*
 * Restores a saved bank or one saved program record through DocumentConverter after rejecting null
 * or empty input. It also maps the converter's failure statuses to status texts.
 */
#include "engine/bank/BankRestore.h"

#include "engine/bank/Document.h"

#include <array>
#include <cstring>

namespace tl
{

const char* const newerBankVersionMessage = "Unable to load bank. It has been saved with a newer version of the software.";
const char* const damagedBankMessage = "Unable to load bank. The saved data is damaged or incomplete.";

juce::String describeRestoreFailure (ConversionStatus status)
{
    switch (status)
    {
        case ConversionStatus::newerVersion: return newerBankVersionMessage;
        case ConversionStatus::damaged:      return damagedBankMessage;
        case ConversionStatus::converted:    break;
    }

    // A converted bank gets an empty text.
    return {};
}

ConversionStatus restoreBank (Document& document, const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes <= 0)
        return ConversionStatus::damaged;

    return DocumentConverter().convert (data, (std::size_t) sizeInBytes, document.getBankData());
}

bool restoreProgram (Document& document, int program, const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes <= 0)
        return false;

    // The program is converted into a zeroed local record of the current size and copied in only
    // after success, so a failed conversion leaves record program untouched.
    std::array<std::uint8_t, kRecordSize> record {};

    if (! DocumentConverter().convertProgram (data, (std::size_t) sizeInBytes, record.data(), kCurrentBankVersion))
        return false;

    std::memcpy (document.getProgram (program), record.data(), record.size());
    return true;
}

} // namespace tl
