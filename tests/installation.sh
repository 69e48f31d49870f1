#!/usr/bin/env bash
# Installs the built programs into a scratch prefix, checks that the menu entry names what was installed, and makes a
# site with the installed vuk-cmd.
# usage: installation.sh BUILD_FOLDER
set -euo pipefail
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null

entry=$prefix/share/applications/win_vuk.desktop
for file in bin/win_vuk bin/vuk-cmd share/applications/win_vuk.desktop share/icons/hicolor/scalable/apps/win_vuk.svg; do
    [ -f "$prefix/$file" ] || { echo "not installed: $file" >&2; exit 1; }
done
program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -x "$prefix/bin/$program" ] || { echo "the menu entry starts $program, which is not installed" >&2; exit 1; }
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || { echo "no icon $icon" >&2; exit 1; }

"$prefix/bin/vuk-cmd" new-site "$prefix/site" >/dev/null 2>&1
"$prefix/bin/vuk-cmd" --data "$prefix/site/win_vuk/dane" tables | grep -q '^zlecenia ' ||
    { echo "the installed vuk-cmd made no site" >&2; exit 1; }
