// The 16 factory programs, compiled in as a version-2 bank.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tl
{

/** The bytes of the factory bank (bank version 2) and their count. */
const std::uint8_t* getFactoryBankData() noexcept;
std::size_t getFactoryBankSize() noexcept;

} // namespace tl
