#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by run.sh and test.sh: install what is missing, configure once, build.
# Sourced, not run: it defines functions and leaves the caller in the project root.
set -euo pipefail

IONOSCAPE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$IONOSCAPE_ROOT"

# libqt6opengl6-dev: Qt Charts' CMake package needs Qt6OpenGL's, which qt6-base-dev
# only recommends and qt6-charts-dev does not pull in.
IONOSCAPE_PACKAGES=(cmake ninja-build g++ clang-format qt6-base-dev qt6-charts-dev libqt6opengl6-dev qt6-svg-dev libx11-dev xvfb xauth openbox x11-utils xdotool
                    libeigen3-dev libnlopt-cxx-dev libgtest-dev libgmock-dev libbenchmark-dev
                    clang libclang-rt-14-dev)

ionoscape_install_missing() {
    local missing=() pkg
    for pkg in "${IONOSCAPE_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "error: need root or sudo to install ${missing[*]}" >&2; exit 1; }
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# ionoscape_build DIR [cmake options...]: configure DIR the first time (and
# again when the options change), then build it.
ionoscape_build() {
    local dir=$1; shift
    local stamp="$dir/.ionoscape-options"
    if [ ! -f "$dir/build.ninja" ] || [ "$(cat "$stamp" 2>/dev/null)" != "$*" ]; then
        cmake -S . -B "$dir" -G Ninja "$@"
        printf '%s' "$*" > "$stamp"
    fi
    cmake --build "$dir" --parallel "$(nproc)"
}

# ionoscape_check_format: fails with the list of files clang-format would change.
ionoscape_check_format() {
    local unformatted=() file
    while IFS= read -r file; do
        clang-format --style=file "$file" | cmp -s - "$file" || unformatted+=("$file")
    done < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find core render desktop cli tests bench -name '*.cpp' -o -name '*.h')
    if [ ${#unformatted[@]} -gt 0 ]; then
        echo "error: these files need clang-format -i:" >&2
        printf '  %s\n' "${unformatted[@]}" >&2
        return 1
    fi
}
