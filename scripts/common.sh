# Shared settings of the build scripts.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"

# Builds in different folders share ccache entries.
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=true

configure_and_build() {   # <build dir> <targets or "all"> <cmake options...>
    local dir="$1" targets="$2"
    shift 2
    cmake -S "$root" -B "$dir" -G Ninja "$@" > "$dir.configure.log" 2>&1 || { cat "$dir.configure.log"; return 1; }
    if [ "$targets" = all ]; then
        ninja -C "$dir" -j "$jobs"
    else
        ninja -C "$dir" -j "$jobs" $targets
    fi
}
