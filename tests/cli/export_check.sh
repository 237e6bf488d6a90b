#!/usr/bin/env bash
# kavro-tallowin --export as a user calls it: every format written from an example analysis and
# read back with a reader of its own, and the failures' exit codes.
set -uo pipefail
program="$1" analysis="$2"
source "$(dirname "$0")/scratch.sh"

read_back() {
  case "$1" in
    pdf) pdftotext -layout "$2" - ;;
    rtf) (cd "$(dirname "$2")" && unrtf --text "$2" 2>/dev/null) ;;
    xls | xlsx)
      /usr/bin/python3 - "$2" <<'PY'
import sys, xlrd, openpyxl
path = sys.argv[1]
# Numbers are number cells: printed plainly, without their format.
def shown(value):
    return "%.15g" % value if isinstance(value, (int, float)) else str(value)
if path.endswith(".xlsx"):
    for sheet in openpyxl.load_workbook(path).worksheets:
        for row in sheet.iter_rows(values_only=True):
            print(" ".join(shown(v) for v in row if v is not None))
else:
    for sheet in xlrd.open_workbook(path).sheets():
        for r in range(sheet.nrows):
            print(" ".join(shown(v) for v in sheet.row_values(r) if v != ""))
PY
      ;;
  esac
}

for format in pdf rtf xls xlsx; do
  file="$out/report.$format"
  "$program" --export "$format" --output "$file" "$analysis" || fail "$format: exit $?"
  text="$(read_back "$format" "$file")"
  case "$format" in
    pdf | rtf) payback="1.32 Years" savings="\$ 14,037" ;;
    *) payback="1.32" savings="14037" ;;
  esac
  for expected in "Harbor View Offices" "Inlet Guide Vane System" "Simple Payback Time:" \
      "$payback" "$savings" "Fan Application"; do
    grep -qF -- "$expected" <<<"$text" || fail "$format: '$expected' not found"
  done
done

"$program" --export pdf --output "$out/x.pdf" "$out/no-such-analysis.SVX" 2>/dev/null
[ $? -eq 2 ] || fail "a missing analysis should exit 2"
"$program" --export pdf --output "$out/no-such-folder/x.pdf" "$analysis" 2>/dev/null
[ $? -eq 5 ] || fail "an unwritable output should exit 5"
[ -e "$out/no-such-folder/x.pdf" ] && fail "nothing may be left at an unwritable output"

[ $failed -eq 0 ] && echo "every export read back"
exit $failed
