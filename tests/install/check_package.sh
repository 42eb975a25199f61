#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package a build folder made (cpack -G DEB):
#   tests/install/check_package.sh BUILD_DIR
# Unpacks it into a scratch folder, checks that every file the package lists
# is there with its checksum, that the programs, pages and metadata are where a
# desktop looks, that the binaries are stripped and start from there, and that
# lintian finds no error and no warning beyond the ones listed below.
set -euo pipefail
build=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
shopt -s nullglob
packages=("$build"/ionoscape_*_*.deb)
[ ${#packages[@]} -eq 1 ] || { echo "error: expected one ionoscape_*.deb in $build, found ${#packages[@]}" >&2; exit 1; }
deb=${packages[0]}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/ionoscape-package.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
fail() { echo "error: $deb: $*" >&2; exit 1; }

dpkg-deb -x "$deb" "$scratch/root"
dpkg-deb -e "$deb" "$scratch/control"

# Every file the package lists lands where it says, with the contents its
# checksums name.
while IFS= read -r path; do
    [ -e "$scratch/root/$path" ] || [ -L "$scratch/root/$path" ] || fail "lists $path but does not unpack it"
done < <(dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's|^\./||; /^$/d')
(cd "$scratch/root" && md5sum --quiet -c "$scratch/control/md5sums") || fail "a checksum does not match"

for path in usr/bin/ionoscape usr/bin/ionoscape-cli usr/share/applications/ionoscape.desktop \
            usr/share/icons/hicolor/scalable/apps/ionoscape.svg usr/share/mime/packages/ionoscape.xml \
            usr/share/metainfo/org.ionoscape.ionoscape.metainfo.xml usr/share/man/man1/ionoscape.1.gz \
            usr/share/man/man1/ionoscape-cli.1.gz usr/share/doc/ionoscape/copyright \
            usr/share/doc/ionoscape/changelog.Debian.gz usr/share/doc/ionoscape/THIRD-PARTY.md; do
    [ -f "$scratch/root/$path" ] || fail "has no /$path"
done
modules=("$scratch"/root/usr/lib/*ionoscape/ionoscape-pictures.so "$scratch"/root/usr/lib/*/ionoscape/ionoscape-pictures.so)
[ ${#modules[@]} -eq 1 ] || fail "has no picture module under /usr/lib"
for binary in usr/bin/ionoscape usr/bin/ionoscape-cli "${modules[0]#"$scratch/root/"}"; do
    file -b "$scratch/root/$binary" | grep -q ', stripped' || fail "/$binary is not stripped"
done
grep -q '^Depends: .*libqt6widgets6' "$scratch/control/control" || fail "its dependencies were not read off the libraries"
# Qt's own translations (the standard buttons in German, French, Spanish) are data no library names.
grep -q '^Depends: .*qt6-translations-l10n' "$scratch/control/control" || fail "it does not depend on Qt's translations"

# The unpacked programs start: the version of each, without a display.
version=$(sed -n 's/^Version: \([^-]*\).*/\1/p' "$scratch/control/control")
for program in ionoscape ionoscape-cli; do
    said=$(env -u DISPLAY -u WAYLAND_DISPLAY "$scratch/root/usr/bin/$program" --version) ||
        fail "/usr/bin/$program --version failed"
    [ "$said" = "$program $version" ] || fail "/usr/bin/$program --version said \"$said\", not \"$program $version\""
done
# The unpacked program speaks German when asked: its translations are inside it, Qt's beside it.
env -u DISPLAY -u WAYLAND_DISPLAY "$scratch/root/usr/bin/ionoscape" --lang de --help | grep -q '^Aufruf: ' ||
    fail "/usr/bin/ionoscape --lang de --help is not in German"
# The unpacked command line finds its picture module beside it.
"$scratch/root/usr/bin/ionoscape-cli" exact "$root/tests/fuzz/corpus/isc/valid-nine.isc" --potential-png "$scratch/exact.png" ||
    fail "the unpacked ionoscape-cli wrote no picture"

# lintian: no error; a warning fails unless it is one of these, each for its reason.
#   initial-upload-closes-no-bugs: the first release closes no Debian "intent to
#     package" bug, since the package is not uploaded to Debian's archive.
allowed='initial-upload-closes-no-bugs'
report=$(lintian --allow-root "$deb" 2>&1) || true
printf '%s\n' "$report" | sed 's/^/  lintian: /'
unexpected=$(printf '%s\n' "$report" | grep -E '^[EW]: ' | grep -Ev ": ($allowed)( |$)" || true)
[ -z "$unexpected" ] || fail "lintian reports:
$unexpected"
echo "package ok: $deb"
