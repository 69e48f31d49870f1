#!/usr/bin/env bash
# The real-window run from the last seconds of the old year into New Year's Day: the sample site is made on the one
# day, and the work is done on the next, when the workshop is shut and yesterday's open records are left over.
# usage: real_window_new_year.sh BIN_FOLDER
set -euo pipefail
here=$(dirname "$(realpath "$0")")
exec "$here/../tools/at-instant" "$(($(date +%Y) + 1))-12-31 23:59:40" Europe/Warsaw "$here/real_window.sh" "$@"
