#!/usr/bin/env bash
# The real-window run in the first minutes of New Year's Day, on a sample site made in the last minute of the old
# year: the workshop is shut, and the sample's day, with its open clock records, is yesterday's.
# usage: real_window_new_year.sh BIN_FOLDER
set -euo pipefail
here=$(dirname "$(realpath "$0")")
year=$(($(date +%Y) + 1))
export VUK_SITE_MADE_AT="$year-12-31 23:59:00"
exec "$here/../tools/at-instant" "$((year + 1))-01-01 00:00:30" Europe/Warsaw "$here/real_window.sh" "$@"
