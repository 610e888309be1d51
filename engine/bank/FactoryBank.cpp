#include "engine/bank/FactoryBank.h"

#include "engine/bank/BankLayout.h"
#include "engine/bank/LittleEndian.h"

#include <juce_core/juce_core.h>

#include <array>

namespace tl
{

namespace
{
    constexpr int factoryVersion = 2;
    constexpr int factorySize = bankSizeForVersion (factoryVersion);

    std::array<std::uint8_t, factorySize> buildFactoryBank()
    {
        std::array<std::uint8_t, factorySize> bank {};
        le::writeInt32 (factoryVersion, bank.data());

        for (int p = 0; p < kNumPrograms; ++p)
            le::writeInt32 (factoryVersion, bank.data() + 4 + p * recordSizeForVersion (factoryVersion));

        return bank;
    }

    const auto factoryBank = buildFactoryBank();
}

const std::uint8_t* getFactoryBankData() noexcept   { return factoryBank.data(); }
std::size_t getFactoryBankSize() noexcept           { return factoryBank.size(); }

} // namespace tl
