#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by run.sh and test.sh (IONOSCAPE_JOBS=N limits the parallel jobs,
# all cores by default): install what is missing, configure a build
# folder with exactly the options asked for, build it, and check that what the
# caller needs was built. Sourced, not run: it defines functions and leaves the
# caller in the project root.
set -euo pipefail

IONOSCAPE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$IONOSCAPE_ROOT"

# What building and running the programs need.
# libqt6opengl6-dev: Qt Charts' CMake package needs Qt6OpenGL's, which qt6-base-dev
# only recommends and qt6-charts-dev does not pull in. The translations: Qt
# Linguist's tools (qt6-l10n-tools) and their CMake package (qt6-tools-dev),
# and Qt's own translations of its standard buttons (qt6-translations-l10n).
IONOSCAPE_BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-charts-dev libqt6opengl6-dev qt6-svg-dev libx11-dev
                          libeigen3-dev libnlopt-cxx-dev qt6-l10n-tools qt6-tools-dev qt6-translations-l10n)
# What the tests need on top: formatting, GoogleTest, Google Benchmark (and
# hyperfine, for bench/relax_end_to_end.sh), a virtual X server, clang for the
# fuzz targets, a window manager for the tests of the window at a screen's
# edges, and the checkers of the manual pages, the desktop metadata and
# the Debian package.
IONOSCAPE_TEST_PACKAGES=(clang-format libgtest-dev libgmock-dev libbenchmark-dev hyperfine xvfb xauth openbox x11-utils clang
                         libclang-rt-14-dev mandoc desktop-file-utils appstream shared-mime-info dpkg-dev file lintian)

# Everything: what the tools in scripts/ install when they name no list (a
# tool may add its own packages to it first).
IONOSCAPE_PACKAGES=("${IONOSCAPE_BUILD_PACKAGES[@]}" "${IONOSCAPE_TEST_PACKAGES[@]}")

# The options of build/, the folder the tests and the tools in scripts/ use:
# every part on, warnings as errors.
IONOSCAPE_TEST_BUILD_OPTIONS=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DIONOSCAPE_GUI=ON -DIONOSCAPE_TESTS=ON
                              -DIONOSCAPE_BENCH=ON -DIONOSCAPE_FUZZ=OFF -DIONOSCAPE_SANITIZE=OFF -DIONOSCAPE_WERROR=ON
                              -DCMAKE_CXX_FLAGS=)

# ionoscape_install_missing [PACKAGE...]: installs those of the packages (by
# default IONOSCAPE_PACKAGES) that are not installed, as root or through sudo.
ionoscape_install_missing() {
    local missing=() pkg
    [ $# -gt 0 ] || set -- "${IONOSCAPE_PACKAGES[@]}"
    for pkg in "$@"; do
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

# The value a CMake cache holds for NAME, empty when it holds none.
ionoscape_cached() {
    sed -n "s/^$2:[A-Z]*=//p" "$1/CMakeCache.txt" 2>/dev/null | head -n 1
}

# CMake's spellings of a truth value, as one word: ON, OFF, or the text itself.
ionoscape_truth() {
    case "${1^^}" in
        ON | TRUE | YES | Y | 1) echo ON ;;
        OFF | FALSE | NO | N | 0 | "") echo OFF ;;
        *) echo "$1" ;;
    esac
}

# ionoscape_cache_differs DIR -DNAME=VALUE...: true when the folder's cache is
# missing, belongs to another source tree or generator, or holds another value
# for any NAME.
ionoscape_cache_differs() {
    local dir=$1 option name wanted held; shift
    [ -f "$dir/build.ninja" ] || return 0
    [ "$(ionoscape_cached "$dir" CMAKE_HOME_DIRECTORY)" = "$IONOSCAPE_ROOT" ] || return 0
    [ "$(ionoscape_cached "$dir" CMAKE_GENERATOR)" = Ninja ] || return 0
    for option in "$@"; do
        name=${option#-D}; name=${name%%=*}; name=${name%%:*}
        wanted=${option#*=}
        held=$(ionoscape_cached "$dir" "$name")
        if [ "$wanted" != "$held" ] && [ "$(ionoscape_truth "$wanted")" != "$(ionoscape_truth "$held")" ]; then
            echo "$dir: $name is \"$held\" in the cache, \"$wanted\" is needed: configuring again"
            return 0
        fi
    done
    return 1
}

# ionoscape_build DIR -DNAME=VALUE...: configures DIR whenever its cache
# differs from the options (a cache from another tree or generator is set
# aside first), then builds it.
ionoscape_build() {
    local dir=$1; shift
    if ionoscape_cache_differs "$dir" "$@"; then
        if [ -f "$dir/CMakeCache.txt" ] && { [ "$(ionoscape_cached "$dir" CMAKE_GENERATOR)" != Ninja ] ||
            [ "$(ionoscape_cached "$dir" CMAKE_HOME_DIRECTORY)" != "$IONOSCAPE_ROOT" ]; }; then
            echo "$dir: configured for another generator or source tree: starting it afresh"
            rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
        fi
        cmake -S . -B "$dir" -G Ninja "$@"
        ionoscape_cache_differs "$dir" "$@" && { echo "error: $dir: the cache does not hold the options asked for" >&2; exit 1; }
    fi
    cmake --build "$dir" --parallel "${IONOSCAPE_JOBS:-$(nproc)}"
}

# ionoscape_require_files DIR PATH...: fails naming every path missing from DIR.
ionoscape_require_files() {
    local dir=$1 missing=() path; shift
    for path in "$@"; do [ -e "$dir/$path" ] || missing+=("$dir/$path"); done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "error: the build left out:" >&2
        printf '  %s\n' "${missing[@]}" >&2
        exit 1
    fi
}

# ionoscape_require_tests DIR NAME...: fails naming every test CTest does not know in DIR.
ionoscape_require_tests() {
    local dir=$1 listed missing=() name; shift
    listed=$(ctest --test-dir "$dir" -N | sed -n 's/^ *Test *#[0-9]*: //p')
    for name in "$@"; do grep -qx -- "$name" <<<"$listed" || missing+=("$name"); done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "error: $dir has no test named: ${missing[*]} (a part of the build is off or a tool is missing)" >&2
        exit 1
    fi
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

# ionoscape_require_labels DIR LABEL...: fails naming every label no test in DIR carries.
ionoscape_require_labels() {
    local dir=$1 label missing=(); shift
    for label in "$@"; do
        ctest --test-dir "$dir" -N -L "^$label\$" | grep -q '^Total Tests: [1-9]' || missing+=("$label")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "error: $dir has no tests labelled: ${missing[*]} (a part of the build is off)" >&2
        exit 1
    fi
}

# ionoscape_check_spdx: fails naming every tracked file without the licence's
# SPDX line on its first line (its second after a #! line, an XML declaration
# or a DOCTYPE; for a lesson, the line before its settings). Only data
# without a comment syntax is exempt: the licence text, pictures, Markdown,
# the fuzz corpus and the Debian changelog and copyright (which are licence
# information themselves).
ionoscape_check_spdx() {
    local missing=() file head
    while IFS= read -r file; do
        case "$file" in
            LICENSE | *.png | *.md | tests/fuzz/corpus/* | packaging/changelog | packaging/copyright) continue ;;
        esac
        case "$(head -n 1 "$file")" in
            '#!'* | '<?xml'* | '<!DOCTYPE'*) head=$(sed -n 2p "$file") ;;
            *) head=$(head -n 1 "$file") ;;
        esac
        # A lesson's first line is its electron count; the line sits in the
        # text its reader ignores, between the positions and the settings.
        case "$file" in
            desktop/res/lessons/*.isc) head=$(grep -m 1 -x '# SPDX-License-Identifier: GPL-3.0-or-later' "$file") ;;
        esac
        grep -q 'SPDX-License-Identifier: GPL-3.0-or-later' <<<"$head" || missing+=("$file")
    done < <(git ls-files)
    if [ ${#missing[@]} -gt 0 ]; then
        echo "error: these files lack the line SPDX-License-Identifier: GPL-3.0-or-later:" >&2
        printf '  %s\n' "${missing[@]}" >&2
        return 1
    fi
}

# ionoscape_test_runtime: gives the programs the tests and tools run a private
# runtime folder when the session has none (Qt warns without one).
ionoscape_test_runtime() {
    if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
        export XDG_RUNTIME_DIR="$IONOSCAPE_ROOT/build/runtime"
        mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    fi
}
