// The symbols a shared library exports, read from its ELF dynamic symbol table: what any program
// that loads the library can find by name.
#pragma once

#include <string>
#include <vector>

namespace tl::test
{

/** The defined global and weak symbols of a 64-bit ELF library, sorted; empty when unreadable. */
std::vector<std::string> readExportedSymbols (const std::string& path);

} // namespace tl::test
