#!/usr/bin/env bash
# Notes what the source tree and the test run's temporary folder hold before the tests (record)
# and fails after them when a test left something behind (compare), naming each file.
# Usage: tree_check.sh record|compare SOURCE_DIR STATE_DIR
set -euo pipefail
mode="$1" source="$2" state="$3"

snapshot() {
  # Files git does not ignore, changed or new: a test writing into the source tree shows here.
  git -C "$source" status --porcelain=v1 --untracked-files=all 2>/dev/null ||
    echo "(not a git checkout)"
  # scripts/test gives the run a temporary folder of its own; every test removes what it made.
  if [[ "${TMPDIR:-}" == */kavro-test-tmp && -d "$TMPDIR" ]]; then
    (cd "$TMPDIR" && find . -mindepth 1 -maxdepth 1 | sed "s|^\./|temporary folder: |" | sort)
  fi
}

case "$mode" in
  record)
    mkdir -p "$state"
    snapshot > "$state/before"
    ;;
  compare)
    snapshot > "$state/after"
    left=$(comm -13 <(sort "$state/before") <(sort "$state/after"))
    if [ -n "$left" ]; then
      echo "The test run left these behind:" >&2
      printf '%s\n' "$left" >&2
      exit 1
    fi
    echo "tree check: nothing left behind"
    ;;
  *) echo "usage: tree_check.sh record|compare SOURCE_DIR STATE_DIR" >&2; exit 2 ;;
esac
