#!/usr/bin/env bash
# Installs what is missing, builds the program, prepares the program folder build/program and
# starts the program on it. The shipped season files are copied in only where no file of
# that name exists: a season the user has edited is never overwritten.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUARVELL_BUILD_DIR:-$top/build}"
"$top/scripts/install-deps.sh"
# The program and its help pages only: the tests, benchmarks and fuzz replays are built by
# scripts/test.sh.
"$top/scripts/build.sh" quarvell

folder="${QUARVELL_PROGRAM_FOLDER:-$build/program}"
mkdir -p "$folder"
for f in "$top"/data/*.NFL; do
  name="$(basename "$f")"
  [ -e "$folder/$name" ] || cp "$f" "$folder/$name"
done

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: starting the program under Xvfb." >&2
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$build/quarvell" "$folder" "$@"
fi
exec "$build/quarvell" "$folder" "$@"
