#!/usr/bin/env bash
# --results FILE --duty-log LOG: logs written here with known distributions (irregular time
# stamps, gaps, stopped samples, decimal commas, every value kind) are binned by the program
# and by an independent calculation below; the shares and counts must agree, and bad logs must
# end with their exit codes.
set -uo pipefail
program="$1" examples="$2"
source "$(dirname "$0")/scratch.sh"

/usr/bin/python3 - "$out" <<'PY'
import datetime, json, random, sys
out = sys.argv[1]
random.seed(16)
start = datetime.datetime(2026, 3, 1)
cases = []

def write(name, header, rows, delimiter=",", decimal=".", form="%Y-%m-%d %H:%M:%S",
          encoding="utf-8"):
    lines = [header] if header else []
    for t, v in rows:
        lines.append(t.strftime(form) + delimiter + ("%.3f" % v).replace(".", decimal))
    open(out + "/" + name, "wb").write(("\r\n".join(lines) + "\r\n").encode(encoding))

# Irregular intervals (1 to 20 minutes), flows 0..110 %, two long outages.
t, rows = start, []
for i in range(3000):
    t += datetime.timedelta(minutes=random.choice([1, 5, 5, 10, 15, 15, 15, 20]))
    if i in (700, 2100):
        t += datetime.timedelta(hours=random.choice([9, 30]))
    rows.append((t, random.choice([0, 0, random.uniform(0, 110)])))
write("irregular.csv", "time,flow", rows)
cases.append({"log": "irregular.csv", "args": [], "kind": "percent", "stopped": 0,
              "rows": rows, "timed": True})
# Semicolons, decimal commas, German time stamps, frequency in Hz, stopped at 5 Hz.
t, rows = start, []
for i in range(2000):
    t += datetime.timedelta(minutes=15)
    rows.append((t, random.choice([0.0, 2.0, random.uniform(15, 55)])))
write("drive_de.csv", "Zeit;Frequenz", rows, ";", ",", "%d.%m.%Y %H:%M", "cp1252")
cases.append({"log": "drive_de.csv", "args": ["--kind", "hz:50", "--stopped", "5"],
              "kind": "hz", "base": 50, "stopped": 5, "rows": rows, "timed": True})
# Flow in the analysis's unit (cfm) against its design flow, tab separated, no header.
t, rows = start, []
for i in range(1500):
    t += datetime.timedelta(minutes=random.choice([5, 10]))
    rows.append((t, random.uniform(0, 75000)))
write("flow.tsv", None, rows, "\t", ".", "%Y-%m-%dT%H:%M")
cases.append({"log": "flow.tsv", "args": ["--kind", "flow"], "kind": "flow", "stopped": 0,
              "rows": rows, "timed": True})
# Speed without time stamps: every sample weighs the same.
rows = [(start, random.uniform(20, 100)) for _ in range(997)]
open(out + "/speed.csv", "w").write("speed\n" + "".join("%.2f\n" % v for _, v in rows))
cases.append({"log": "speed.csv", "args": ["--kind", "speed"], "kind": "speed", "stopped": 0,
              "rows": rows, "timed": False})
json.dump(cases, open(out + "/cases.json", "w"), default=str)
PY

i=0
for run in "irregular.csv|" "drive_de.csv|--kind hz:50 --stopped 5" "flow.tsv|--kind flow" \
            "speed.csv|--kind speed"; do
  log="${run%%|*}" args="${run#*|}"
  # shellcheck disable=SC2086
  "$program" --results "$examples/office-supply-fan-us.SVX" --duty-log "$out/$log" $args \
    >"$out/result$i.json" 2>"$out/result$i.err" || fail "$log: exit $?: $(cat "$out/result$i.err")"
  i=$((i + 1))
done

/usr/bin/python3 - "$out" <<'PY' || failed=1
import datetime, json, math, statistics, sys
out = sys.argv[1]
cases = json.load(open(out + "/cases.json"))
problems = []
for i, case in enumerate(cases):
    result = json.load(open("%s/result%d.json" % (out, i)))
    flows = result["duty"]["flowPercent"]
    design = result["designPoint"]["flow"]
    rows = [(datetime.datetime.fromisoformat(t), round(v, 3)) for t, v in case["rows"]]
    def percent(v):
        if case["kind"] == "hz": return v * 100 / case["base"]
        if case["kind"] == "flow": return v * 100 / design
        return v
    def band(p):
        fitting = [b for b in range(10) if flows[b] >= p - 1e-9]
        return min(fitting, key=lambda b: flows[b]) if fitting else max(range(10), key=lambda b: flows[b])
    weights, stopped, covered, gaps = [0.0] * 10, 0.0, 0.0, 0
    if case["timed"]:
        intervals = [(b[0] - a[0]).total_seconds() for a, b in zip(rows, rows[1:])]
        limit = 10 * statistics.median(intervals)
        for (t, v), dt in zip(rows, intervals):
            if dt > limit:
                gaps += 1
                continue
            covered += dt / 3600
            if v <= case["stopped"]: stopped += dt / 3600
            else: weights[band(percent(v))] += dt / 3600
    else:
        for t, v in rows:
            covered += 1
            if v <= case["stopped"]: stopped += 1
            else: weights[band(percent(v))] += 1
    total = sum(weights)
    exact = [w * 100 / total for w in weights]
    shares = [math.floor(e) for e in exact]
    order = sorted(range(10), key=lambda b: (-(exact[b] - shares[b]), -weights[b], b))
    for b in order[:100 - sum(shares)]: shares[b] += 1
    log = result["dutyLog"]
    expected = {"rows": len(rows), "used": len(rows), "skipped": 0, "gaps": gaps}
    for key, value in expected.items():
        if log[key] != value: problems.append("%s: %s %r, expected %r" % (case["log"], key, log[key], value))
    if abs(log["hoursCovered"] - (covered if case["timed"] else 0)) > 1e-6:
        problems.append("%s: hoursCovered %r, expected %r" % (case["log"], log["hoursCovered"], covered))
    if abs(log["stoppedShare"] - stopped / covered) > 1e-9:
        problems.append("%s: stoppedShare %r, expected %r" % (case["log"], log["stoppedShare"], stopped / covered))
    if result["duty"]["timePercent"] != shares or result["duty"]["total"] != 100:
        problems.append("%s: shares %r, expected %r" % (case["log"], result["duty"]["timePercent"], shares))
    hours = result["operatingHours"]
    if [round(h, 6) for h in result["duty"]["hours"]] != [round(hours * s / 100, 6) for s in shares]:
        problems.append("%s: the band hours do not follow the shares" % case["log"])
for problem in problems:
    print("FAIL:", problem, file=sys.stderr)
sys.exit(1 if problems else 0)
PY

# Without --duty-log there is no "dutyLog"; with it the energies follow the log's duty cycle.
"$program" --results "$examples/office-supply-fan-us.SVX" >"$out/plain.json" 2>/dev/null
/usr/bin/python3 - "$out" <<'PY' || failed=1
import json, sys
plain = json.load(open(sys.argv[1] + "/plain.json"))
logged = json.load(open(sys.argv[1] + "/result0.json"))
problems = []
if "dutyLog" in plain: problems.append("dutyLog in the output without --duty-log")
if plain["methods"]["drive"]["annualEnergy"] == logged["methods"]["drive"]["annualEnergy"]:
    problems.append("the log's duty cycle left the drive energy unchanged")
for problem in problems: print("FAIL:", problem, file=sys.stderr)
sys.exit(1 if problems else 0)
PY

expect_exit() {
  local code="$1" what="$2"; shift 2
  "$@" >"$out/bad.json" 2>"$out/bad.err"
  local got=$?
  [ "$got" -eq "$code" ] || fail "$what: exit $got, expected $code"
  [ -s "$out/bad.err" ] || fail "$what: no message on stderr"
  [ -s "$out/bad.json" ] && fail "$what: printed results"
}
: >"$out/empty.csv"
printf 'time,flow\n2026-03-01 00:00,off\n2026-03-01 00:15,off\n' >"$out/text.csv"
printf '0\n0\n0\n' >"$out/stopped.csv"
fan="$examples/office-supply-fan-us.SVX"
expect_exit 2 "missing log" "$program" --results "$fan" --duty-log "$out/no-such.csv"
expect_exit 2 "folder as log" "$program" --results "$fan" --duty-log "$out"
expect_exit 2 "unknown column" "$program" --results "$fan" --duty-log "$out/irregular.csv" --column pressure
expect_exit 3 "empty log" "$program" --results "$fan" --duty-log "$out/empty.csv"
expect_exit 3 "text for numbers" "$program" --results "$fan" --duty-log "$out/text.csv"
expect_exit 3 "text in the named column" "$program" --results "$fan" --duty-log "$out/text.csv" \
  --column flow
grep -q "text.csv: line 2: value is not a number" "$out/bad.err" || fail "skipped rows not named"
expect_exit 3 "never running" "$program" --results "$fan" --duty-log "$out/stopped.csv"
expect_exit 2 "several analyses" "$program" --results "$fan" "$examples" --duty-log "$out/speed.csv"
expect_exit 2 "bad kind" "$program" --results "$fan" --duty-log "$out/speed.csv" --kind hz:0
expect_exit 2 "option without a log" "$program" --results "$fan" --kind speed

exit "$failed"
