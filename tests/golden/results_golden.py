#!/usr/bin/env python3
"""The expected --results output of every example analysis, kept as one JSON file each.

  results_golden.py check PROGRAM ANALYSIS GOLDEN
      runs `PROGRAM --results ANALYSIS` and compares its output with GOLDEN: texts, whole
      numbers, booleans, nulls and the shape exactly, other numbers within a relative 1e-9
      (absolute 1e-9 near zero). Prints each differing value with its path.
  results_golden.py update PROGRAM EXAMPLES GOLDEN_FOLDER
      writes GOLDEN_FOLDER/<file name>.json for every .SVX/.DAD analysis in EXAMPLES.

After a change meant to change results, write them anew and read the diff before committing:
  tests/golden/results_golden.py update build/dev/src/kavro-tallowin examples tests/golden
The program runs in a temporary folder (its settings, caches and runtime files too), with the
plain C locale, and is given the file name alone so that "file" does not depend on the folder.
"""
import json
import math
import os
import subprocess
import sys
import tempfile

TOLERANCE = 1e-9
MOST_SHOWN = 40


def results(program, analysis):
    with tempfile.TemporaryDirectory(prefix="kavro-golden-") as scratch:
        env = {k: v for k, v in os.environ.items() if not k.startswith(("LC_", "LANG"))}
        env.update(LC_ALL="C.UTF-8", LANG="C.UTF-8", QT_QPA_PLATFORM="offscreen",
                   HOME=scratch)
        for name in ("XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"):
            env[name] = os.path.join(scratch, name.lower())
            os.mkdir(env[name], 0o700)
        run = subprocess.run([os.path.abspath(program), "--results", os.path.basename(analysis)],
                             cwd=os.path.dirname(os.path.abspath(analysis)), env=env,
                             capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit("%s --results %s exited %d:\n%s" % (program, analysis, run.returncode,
                                                     run.stderr))
    return json.loads(run.stdout)


def is_number(value):
    return isinstance(value, (int, float)) and not isinstance(value, bool)


def same(expected, actual):
    if is_number(expected) and is_number(actual):
        if isinstance(expected, int) and isinstance(actual, int):
            return expected == actual
        difference = abs(expected - actual)
        return difference <= TOLERANCE or difference <= TOLERANCE * max(abs(expected), abs(actual))
    return type(expected) is type(actual) and expected == actual


def differences(expected, actual, path="$"):
    if isinstance(expected, dict) and isinstance(actual, dict):
        for key in expected:
            if key not in actual:
                yield path + "." + key, "missing (expected %s)" % json.dumps(expected[key])[:80]
            else:
                yield from differences(expected[key], actual[key], path + "." + key)
        for key in actual:
            if key not in expected:
                yield path + "." + key, "not expected (actual %s)" % json.dumps(actual[key])[:80]
    elif isinstance(expected, list) and isinstance(actual, list):
        if len(expected) != len(actual):
            yield path, "%d entries expected, %d actual" % (len(expected), len(actual))
        for index, (e, a) in enumerate(zip(expected, actual)):
            yield from differences(e, a, "%s[%d]" % (path, index))
    elif not same(expected, actual):
        note = ""
        if is_number(expected) and is_number(actual) and expected != 0:
            note = "  (relative %.3g)" % ((actual - expected) / abs(expected))
        yield path, "expected %s, actual %s%s" % (json.dumps(expected), json.dumps(actual), note)


def check(program, analysis, golden):
    if not os.path.exists(golden):
        sys.exit("No golden file %s: write it with `%s update`." % (golden, sys.argv[0]))
    with open(golden, encoding="utf-8") as f:
        expected = json.load(f)
    found = list(differences(expected, results(program, analysis)))
    for path, text in found[:MOST_SHOWN]:
        print("%s: %s" % (path, text))
    if len(found) > MOST_SHOWN:
        print("... and %d more" % (len(found) - MOST_SHOWN))
    if found:
        print("%d values of %s differ from %s" % (len(found), analysis, golden))
        return 1
    return 0


def update(program, examples, folder):
    for name in sorted(os.listdir(examples)):
        if os.path.splitext(name)[1].upper() not in (".SVX", ".DAD"):
            continue
        found = results(program, os.path.join(examples, name))
        target = os.path.join(folder, name + ".json")
        with open(target, "w", encoding="utf-8", newline="\n") as f:
            json.dump(found, f, indent=1, ensure_ascii=False)
            f.write("\n")
        print("wrote", target)
    return 0


def main():
    if len(sys.argv) == 5 and sys.argv[1] == "check":
        return check(*sys.argv[2:])
    if len(sys.argv) == 5 and sys.argv[1] == "update":
        return update(*sys.argv[2:])
    sys.exit(__doc__)


if __name__ == "__main__":
    sys.exit(main())
