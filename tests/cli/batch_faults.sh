#!/usr/bin/env bash
# The batch commands and the program's end under faults: damaged analyses and duty cycles that
# do not make 100 %, exports onto a full disk and onto special files, a logo that is a FIFO,
# files far too large, and the private folder after a signal or a crash.
set -uo pipefail
program="$1" analysis="$2"
source "$(dirname "$0")/scratch.sh"
trap 'umount -l "$out/full" 2>/dev/null; rm -rf "$out"' EXIT
export TMPDIR="$out/tmp"
mkdir -p "$TMPDIR"

# Runs the program; its exit code in $code, its streams in $out/stdout and $out/stderr.
run() { timeout 120 "$program" "$@" >"$out/stdout" 2>"$out/stderr"; code=$?; }

# An analysis whose duty cycle's time shares total 0 (all 0), 99 (one share one less) or
# 1000 (all 100).
with_total() {
  case "$1" in
    0) sed -E 's/^(P01[0-9]=A1-1[0-9]=)[0-9]+;/\10;/' "$analysis" ;;
    99) sed 's/^P014=A1-14=23;/P014=A1-14=22;/' "$analysis" ;;
    1000) sed -E 's/^(P01[0-9]=A1-1[0-9]=)[0-9]+;/\1100;/' "$analysis" ;;
  esac >"$2"
}

# --- Damaged files: every message on stderr and in "warnings", the results still given.
sed 's/^P001=A1-01=24;/P001=A1-01=x24;/' "$analysis" >"$out/line-error.SVX"
run --results "$out/line-error.SVX"
[ "$code" -eq 0 ] || fail "a line error answered OK should still give results (exit $code)"
grep -q "^Error in line : 76 !$" "$out/stderr" || fail "the line error is not on stderr"
grep -q '"warnings":\["Error in line : 76 !"\]' "$out/stdout" || fail "the line error is not in warnings"
run --results "$analysis"
grep -q '"warnings":\[\]' "$out/stdout" || fail "a sound file has warnings"
[ -s "$out/stderr" ] && fail "a sound file writes to stderr: $(cat "$out/stderr")"

# --- Duty cycles that do not make 100 %: invalid data in both batch modes.
for share in 0 99 1000; do
  with_total "$share" "$out/duty-$share.SVX"
  run --results "$out/duty-$share.SVX"
  [ "$code" -eq 3 ] || fail "duty total with $share: --results exit $code, not 3"
  grep -q "Total Duty Cycle Percentages entered do not equal 100%" "$out/stderr" ||
    fail "duty total with $share: no message"
  [ -s "$out/stdout" ] && fail "duty total with $share: results printed"
  run --export pdf --output "$out/duty-$share.pdf" "$out/duty-$share.SVX"
  [ "$code" -eq 3 ] || fail "duty total with $share: --export exit $code, not 3"
  [ -e "$out/duty-$share.pdf" ] && fail "duty total with $share: a report was written"
done

# --- A file far too large is refused at once.
{ cat "$analysis"; head -c 6000000 /dev/zero | tr '\0' ' '; } >"$out/huge.SVX"
run --results "$out/huge.SVX"
[ "$code" -eq 2 ] || fail "a huge file: exit $code, not 2"
grep -q "FILE ERROR !" "$out/stderr" || fail "a huge file: no FILE ERROR !"

# --- Exports onto special files: refused, left as they were.
mkfifo "$out/fifo"
mkdir "$out/folder.pdf"
targets=("$out/fifo" "$out/folder.pdf")
if mknod "$out/device" c 1 3 2>/dev/null; then targets+=("$out/device"); fi
for target in "${targets[@]}"; do
  run --export pdf --output "$target" "$analysis"
  [ "$code" -eq 5 ] || fail "export onto $(basename "$target"): exit $code, not 5"
  grep -q "not a regular file" "$out/stderr" || fail "export onto $(basename "$target"): no reason"
  [ -f "$target" ] && fail "export replaced $(basename "$target") by a file"
done

# --- Exports onto a full disk: exit 5, nothing left behind. A file size limit always; a
# small tmpfs where the machine lets us mount one.
for format in pdf rtf xls xlsx; do
  (trap '' XFSZ; ulimit -f 4; exec timeout 120 "$program" --export "$format" \
    --output "$out/limited.$format" "$analysis") >/dev/null 2>"$out/stderr"
  code=$?
  [ "$code" -eq 5 ] || fail "$format over the file size limit: exit $code, not 5"
  [ -e "$out/limited.$format" ] && fail "$format over the file size limit: a file was left"
done
ls "$out" | grep -q "\.tmp$" && fail "a draft was left behind"
mkdir "$out/full"
if unshare -m sh -c "mount -t tmpfs -o size=4k tmpfs '$out/full'" 2>/dev/null; then
  for format in pdf rtf xls xlsx; do
    unshare -m bash -c "mount -t tmpfs -o size=12k tmpfs '$out/full' &&
      head -c 8000 /dev/zero >'$out/full/filler' &&
      timeout 120 '$program' --export $format --output '$out/full/report.$format' '$analysis';
      echo \$? >'$out/code'; ls -A '$out/full' >'$out/left'" 2>"$out/stderr"
    [ "$(cat "$out/code")" = 5 ] || fail "$format on a full tmpfs: exit $(cat "$out/code"), not 5"
    [ "$(cat "$out/left")" = filler ] || fail "$format on a full tmpfs left: $(cat "$out/left")"
  done
  # A read-only file system: the report it holds stays as it was.
  unshare -m bash -c "mount -t tmpfs -o size=64k tmpfs '$out/full' &&
    echo old >'$out/full/report.pdf' && mount -o remount,ro '$out/full' &&
    timeout 120 '$program' --export pdf --output '$out/full/report.pdf' '$analysis';
    echo \$? >'$out/code'; cat '$out/full/report.pdf' >'$out/left'" 2>"$out/stderr"
  [ "$(cat "$out/code")" = 5 ] || fail "read-only file system: exit $(cat "$out/code"), not 5"
  [ "$(cat "$out/left")" = old ] || fail "read-only file system: the old report changed"
else
  echo "no tmpfs here: the file size limit stands for the full disk"
fi

# --- A logo that is a FIFO is no logo: the export neither hangs nor fails.
mkdir -p "$XDG_CONFIG_HOME/NORLIND"
printf '[SETUP]\nCUSTOMREP\\LOGOFN=%s\nPROGRAM\\L3=true\n' "$out/fifo" >"$XDG_CONFIG_HOME/NORLIND/VADEZO.conf"
run --export pdf --output "$out/logo.pdf" "$analysis"
[ "$code" -eq 0 ] || fail "a FIFO as logo: exit $code"
rm -rf "$XDG_CONFIG_HOME"

# --- The private folder goes with SIGTERM, SIGINT and SIGHUP, and a dead process's at start.
for signal in TERM INT HUP; do
  QT_QPA_PLATFORM=offscreen "$program" >/dev/null 2>&1 &
  pid=$!
  for _ in $(seq 100); do
    compgen -G "$TMPDIR/kavro-tallowin-$pid-*" >/dev/null && break
    sleep 0.1
  done
  compgen -G "$TMPDIR/kavro-tallowin-$pid-*" >/dev/null || fail "no private folder for $pid"
  sleep 0.5
  kill -"$signal" "$pid"
  wait "$pid"
  compgen -G "$TMPDIR/kavro-tallowin-$pid-*" >/dev/null && fail "SIG$signal left the private folder"
done
dead=999999
while kill -0 "$dead" 2>/dev/null; do dead=$((dead - 1)); done
mkdir -p "$TMPDIR/kavro-tallowin-$dead-AbC123" "$TMPDIR/kavro-tallowin-$$-XyZ789"
touch "$TMPDIR/kavro-tallowin-$dead-AbC123/001.BMP"
run --results "$analysis"
[ -e "$TMPDIR/kavro-tallowin-$dead-AbC123" ] && fail "a dead process's folder stayed"
[ -e "$TMPDIR/kavro-tallowin-$$-XyZ789" ] || fail "a running process's folder was removed"

[ $failed -eq 0 ] && echo "every fault handled"
exit $failed
