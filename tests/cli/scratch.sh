# Sourced by the checks: a scratch folder removed at exit, settings of their own in it, and a
# fail() that records a failure and lets the check go on.
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
export XDG_CONFIG_HOME="$out/config"
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }
