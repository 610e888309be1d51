// tl_artwork <picture folder> <sizes header> <regular font file> <bold font file>
// Draws every picture of the editor into <picture folder>/<name>.png and writes a header that
// gives each picture's width, height, frame count and frame layout.
#include "tools/artwork/Artwork.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <iostream>

namespace
{

// Returns null for a file that cannot be read or is empty; otherwise the typeface is built from
// the file's bytes held in memory.
juce::Typeface::Ptr loadTypeface (const juce::File& file)
{
    juce::MemoryBlock data;
    if (! file.loadFileAsData (data) || data.isEmpty())
        return nullptr;
    return juce::Typeface::createSystemTypefaceFor (data.getData(), data.getSize());
}

bool writePng (const juce::Image& image, const juce::File& file)
{
    // A JUCE FileOutputStream on an existing file writes after its old end, so the old file is
    // deleted first.
    file.deleteFile();
    juce::FileOutputStream stream (file);
    return stream.openedOk() && juce::PNGImageFormat().writeImageToStream (image, stream);
}

// Builds the text of a C++ header: a PictureSize struct, one constant per picture named after
// picture.name, then allPictures listing them in catalogue order. Each name is used as a C++
// identifier, so names have to be valid identifiers and must not repeat.
juce::String sizesHeader (const std::vector<tl::artwork::Picture>& pictures)
{
    juce::String text;
    text << "// Written by the artwork program: the size and frame layout of every picture of the\n"
         << "// editor, so that a control can check a strip against the frames it expects.\n"
         << "#pragma once\n\n"
         << "namespace tl::artwork\n{\n\n"
         << "struct PictureSize\n{\n"
         << "    const char* name;      // BinaryData::<name>_png\n"
         << "    int width;\n"
         << "    int height;\n"
         << "    int frames;\n"
         << "    bool sideBySide;       // frames side by side instead of one below the other\n"
         << "};\n\n";

    juce::StringArray names;
    for (const auto& picture : pictures)
    {
        // E.g. the knob gives: inline constexpr PictureSize knob { "knob", 36, 4356, 121, false };
        // because 36 * 121 = 4356.
        text << "inline constexpr PictureSize " << picture.name << " { \"" << picture.name << "\", "
             << picture.width() << ", " << picture.height() << ", " << picture.frames << ", "
             << (picture.layout == tl::artwork::FrameLayout::sideBySide ? "true" : "false")
             << " };\n";
        names.add (picture.name);
    }

    // The separator puts each name on its own indented line inside the array.
    text << "\ninline constexpr PictureSize allPictures[] {\n    "
         << names.joinIntoString (",\n    ") << "\n};\n\n"
         << "} // namespace tl::artwork\n";
    return text;
}

} // namespace

int main (int argc, char** argv)
{
    // Exactly four arguments are needed; anything else exits with 2.
    if (argc != 5)
    {
        std::cerr << "usage: tl_artwork <picture folder> <sizes header> <font> <bold font>\n";
        return 2;
    }

    // The initialiser comes before any typeface or image is made and lives until main returns.
    const juce::ScopedJuceInitialiser_GUI juce;
    // Relative paths are resolved against the working directory.
    const juce::File folder (juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]));
    const juce::File header (juce::File::getCurrentWorkingDirectory().getChildFile (argv[2]));
    tl::artwork::Fonts fonts;
    fonts.regular = loadTypeface (juce::File::getCurrentWorkingDirectory().getChildFile (argv[3]));
    fonts.bold = loadTypeface (juce::File::getCurrentWorkingDirectory().getChildFile (argv[4]));

    if (fonts.regular == nullptr || fonts.bold == nullptr)
    {
        std::cerr << "tl_artwork: cannot load the fonts " << argv[3] << " and " << argv[4] << "\n";
        return 1;
    }

    // A folder that already exists counts as success.
    if (! folder.createDirectory())
    {
        std::cerr << "tl_artwork: cannot create " << argv[1] << "\n";
        return 1;
    }

    const auto pictures = tl::artwork::allPictures();
    for (const auto& picture : pictures)
    {
        const auto file = folder.getChildFile (picture.name + ".png");
        // The program stops at the first picture that fails, leaving the PNGs written before it in
        // place and writing no header.
        if (! writePng (tl::artwork::render (picture, fonts), file))
        {
            std::cerr << "tl_artwork: cannot write " << file.getFullPathName() << "\n";
            return 1;
        }
    }

    // Reached only once every PNG has been written.
    if (! header.replaceWithText (sizesHeader (pictures)))
    {
        std::cerr << "tl_artwork: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
