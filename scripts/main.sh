#!/usr/bin/env bash
# Installs what is missing, builds the engine and the deliverables, then renders a demo: eight
# bars of a test signal at 120 bpm through the factory program "Extract the One", and takes a
# picture of the plug-in's window while that signal plays through it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

"$root/scripts/setup.sh"
mkdir -p "$root/build" "$root/out"

configure_and_build "$root/build/release" "Pulsemold_VST64_VST Pulsemold_RTAS32 pulsemold-render pulsemold-snapshot" \
    -DCMAKE_BUILD_TYPE=Release

vst="$(find "$root/build/release/plugin" -name 'Pulsemold_VST64.so' | head -n 1)"
demo="$root/out/demo-extract-the-one.wav"

"$root/build/release/tools/pulsemold-render" --plugin "$vst" --program 0 --tempo 120 --bars 8 \
    --signal noise --out "$demo"

editor="$root/out/editor.png"
"$root/build/release/tools/pulsemold-snapshot" --out "$editor" --seconds 4 > /dev/null

echo
echo "VST 2.4 plug-in: $vst"
rtas="$(find "$root/build/release/plugin" -name 'Pulsemold_RTAS32.so' | head -n 1)"
if [ -n "$rtas" ]; then echo "RTAS plug-in:    $rtas"; fi
echo "Demo render:     $demo"
echo "Editor picture:  $editor"
