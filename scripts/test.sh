#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the Release build with the
# plug-ins, then the engine tests under AddressSanitizer and UndefinedBehaviorSanitizer, then
# the concurrency tests under ThreadSanitizer.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

"$root/scripts/setup.sh"
mkdir -p "$root/build"
start=$SECONDS

echo "== Release build and tests"
configure_and_build "$root/build/release" all -DCMAKE_BUILD_TYPE=Release
ctest --test-dir "$root/build/release" --output-on-failure -j "$jobs"

sanitized_options=(-DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1"
                   -DTL_BUILD_PLUGINS=OFF -DTL_BUILD_BENCH=OFF)

echo "== Engine tests under AddressSanitizer and UndefinedBehaviorSanitizer"
configure_and_build "$root/build/asan" all "${sanitized_options[@]}" -DTL_SANITIZE=address,undefined
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$root/build/asan" --output-on-failure -j "$jobs"

echo "== Concurrency tests under ThreadSanitizer"
configure_and_build "$root/build/tsan" concurrency_tests "${sanitized_options[@]}" -DTL_SANITIZE=thread
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
    ctest --test-dir "$root/build/tsan" --output-on-failure -j "$jobs" -L concurrency_tests

echo "== All tests passed in $((SECONDS - start)) s"
