// The names and codes by which hosts know the two deliverables: what JUCE's VST wrapper and our RTAS
// layer report, and what the RTAS settings chunks and preset files carry in their headers.
#pragma once

#include <cstdint>

namespace tl::identity
{

/** A four-character code as a number, its first character in the highest byte. */
constexpr std::uint32_t fourCharCode (const char (&code)[5]) noexcept
{
    return ((std::uint32_t) (std::uint8_t) code[0] << 24) | ((std::uint32_t) (std::uint8_t) code[1] << 16)
         | ((std::uint32_t) (std::uint8_t) code[2] << 8) | (std::uint32_t) (std::uint8_t) code[3];
}

// Both deliverables. plugin/CMakeLists.txt hands the same values to JUCE's VST wrapper, and the
// VST build checks them against these.
constexpr const char* plugInName = "Pulsemold3";
constexpr const char* manufacturerName = "Tolvane";
constexpr std::uint32_t manufacturerCode = fourCharCode ("Tolv");
constexpr std::uint32_t plugInCode = fourCharCode ("TLP1");        // VST unique ID, RTAS product code

// Pulsemold_VST64: a VST 2.4 effect, version 1.0.0.
constexpr int vstVersion = 0x10000;

// Pulsemold_RTAS32.
constexpr std::uint32_t rtasTypeCode = fourCharCode ("jcaa");

} // namespace tl::identity
