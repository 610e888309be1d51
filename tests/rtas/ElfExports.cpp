/*
 * Loads a 64-bit ELF file whole into memory and collects the names of the defined global and weak
 * symbols in each dynamic symbol table, sorted. Every header and entry is read through readAt,
 * which checks bounds against the file size, so entries that would lie beyond the file are
 * skipped. A file that can't be opened, has the wrong magic or is not 64-bit gives an empty list.
 */
#include "tests/rtas/ElfExports.h"

#include <elf.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace tl::test
{

namespace
{
    template <typename T>
    bool readAt (const std::vector<char>& file, std::size_t offset, T& value)
    {
        // The offset is tested first, so that file.size() - offset cannot wrap around.
        if (offset > file.size() || file.size() - offset < sizeof (T))
            return false;

        std::memcpy (&value, file.data() + offset, sizeof (T));
        return true;
    }
}

std::vector<std::string> readExportedSymbols (const std::string& path)
{
    std::ifstream stream (path, std::ios::binary);
    const std::vector<char> file ((std::istreambuf_iterator<char> (stream)), std::istreambuf_iterator<char>());

    Elf64_Ehdr header;
    if (! readAt (file, 0, header) || std::memcmp (header.e_ident, ELFMAG, SELFMAG) != 0
        || header.e_ident[EI_CLASS] != ELFCLASS64)
        return {};

    std::vector<std::string> names;

    for (unsigned i = 0; i < header.e_shnum; ++i)
    {
        Elf64_Shdr symbols, strings;

        // A dynamic symbol table's sh_link gives the section of its string table.
        if (! readAt (file, header.e_shoff + i * sizeof (Elf64_Shdr), symbols) || symbols.sh_type != SHT_DYNSYM
            || ! readAt (file, header.e_shoff + symbols.sh_link * sizeof (Elf64_Shdr), strings))
            continue;

        for (std::size_t at = 0; at + sizeof (Elf64_Sym) <= symbols.sh_size; at += sizeof (Elf64_Sym))
        {
            Elf64_Sym symbol;

            // Undefined symbols are imports and are skipped; the name offset must lie inside the
            // file.
            if (! readAt (file, symbols.sh_offset + at, symbol) || symbol.st_shndx == SHN_UNDEF
                || strings.sh_offset + symbol.st_name >= file.size())
                continue;

            const auto binding = ELF64_ST_BIND (symbol.st_info);

            if (binding == STB_GLOBAL || binding == STB_WEAK)
                names.emplace_back (file.data() + strings.sh_offset + symbol.st_name);
        }
    }

    std::sort (names.begin(), names.end());
    return names;
}

} // namespace tl::test
