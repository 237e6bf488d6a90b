#!/usr/bin/env bash
# Many analyses in one call: --results over files and folders gives each file's own result in
# order, a failed file does not stop the others, and --summary gives the same figures as CSV.
set -uo pipefail
program="$1" examples="$2"
source "$(dirname "$0")/scratch.sh"

mkdir -p "$out/plant/north" "$out/plant/south"
cp "$examples"/office-supply-fan-us.SVX "$out/plant/north/"
cp "$examples"/chilled-water-pump-us.SVX "$out/plant/south/"
cp "$examples"/hospital-fan-si.SVX "$out/plant/north, \"main\" wing.SVX"
printf 'not an analysis\r\n' >"$out/plant/south/broken.SVX"

"$program" --results "$out/plant" "$examples/heating-pump-two-speed-si.SVX" \
  >"$out/all.json" 2>"$out/all.err"
code=$?
[ "$code" -eq 2 ] || fail "--results over a broken file should exit 2, not $code"
"$program" --summary "$out/plant" "$examples/heating-pump-two-speed-si.SVX" \
  >"$out/all.csv" 2>/dev/null
summaryCode=$?
[ "$summaryCode" -eq 2 ] || fail "--summary over a broken file should exit 2, not $summaryCode"

for file in "$out/plant/north/office-supply-fan-us.SVX" "$out/plant/north, \"main\" wing.SVX" \
            "$out/plant/south/chilled-water-pump-us.SVX" \
            "$examples/heating-pump-two-speed-si.SVX"; do
  "$program" --results "$file" >>"$out/single.jsonl" 2>/dev/null || fail "single run of $file failed"
  printf '\n' >>"$out/single.jsonl"
done

python3 - "$out" <<'PY' || failed=1
import csv, io, json, sys
out = sys.argv[1]
plant = out + "/plant"
expected = [plant + "/north, \"main\" wing.SVX", plant + "/north/office-supply-fan-us.SVX",
            plant + "/south/broken.SVX", plant + "/south/chilled-water-pump-us.SVX"]
allResults = json.load(open(out + "/all.json"))
problems = []
files = [element["file"] for element in allResults]
if files[:4] != expected or len(files) != 5:
    problems.append("order or names of the elements: %r" % files)
singles = {}
for line in open(out + "/single.jsonl"):
    if line.strip():
        element = json.loads(line)
        singles[element["file"].rsplit("/", 1)[1]] = element
for element in allResults:
    name = element["file"].rsplit("/", 1)[1]
    if name == "broken.SVX":
        error = element.get("error", {})
        if error.get("exitCode") != 2 or not error.get("message"):
            problems.append("the broken file's error: %r" % element)
    elif element != dict(singles[name], file=element["file"]):
        problems.append("%s differs from its single result" % name)
rows = list(csv.DictReader(io.open(out + "/all.csv", newline="", encoding="utf-8")))
if [row["file"] for row in rows] != files:
    problems.append("the summary rows are not the files in order")
for row, element in zip(rows, allResults):
    if "error" in element:
        if not row["error"] or row["drive_kwh"]:
            problems.append("the failed row: %r" % row)
        continue
    drive = element["methods"]["drive"]["annualEnergy"]
    comparison = element["savings"]["comparisonAnnualEnergy"]
    if float(row["drive_kwh"]) != drive or float(row["comparison_kwh"]) != comparison:
        problems.append("summary energies of %s" % row["file"])
    if row["method"] != element["method"] or row["application"] != element["application"]:
        problems.append("summary method of %s" % row["file"])
    if element["co2"] and abs(float(row["co2_saved_kg"]) - element["co2"]["savedKg"]) > 1e-6:
        problems.append("summary CO2 of %s" % row["file"])
for problem in problems:
    print("FAIL:", problem, file=sys.stderr)
sys.exit(1 if problems else 0)
PY

exit "$failed"
