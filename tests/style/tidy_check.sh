#!/usr/bin/env bash
# clang-tidy with the tree's .clang-tidy over every source the build compiles; any finding fails.
# Usage: tidy_check.sh RUN_CLANG_TIDY CLANG_TIDY BUILD_DIR SOURCE_DIR [COMPILER_ARG...]
# Each COMPILER_ARG is added to every compile command (the cross build's headers, for one).
source "$(dirname "$0")/../support/shell.sh"
run_clang_tidy=$1 clang_tidy=$2 build_dir=$3 source_dir=$4
shift 4
extra=()
for arg in "$@"; do extra+=("-extra-arg=$arg"); done
commands=$build_dir/compile_commands.json
[ -s "$commands" ] || fail "no $commands: configure with tests on (it is written then)"
# The headers the build generates, which the sources include, even where the build has not got that far.
"${CMAKE:-cmake}" --build "$build_dir" --target style_generated >/dev/null ||
    fail "cannot build the generated headers (cmake --build $build_dir --target style_generated)"
# clang-tidy looks for .clang-tidy from the folder it runs in, as well as above each source: run it in the
# tree, so that a build folder anywhere gets the same checks.
cd "$source_dir"
# The project's own sources, not what the build generates (moc, resources) nor another build's copy.
files=$(python3 - "$commands" "$source_dir" "$build_dir" <<'PY'
import json, os, sys
commands, source, build = (os.path.realpath(p) for p in sys.argv[1:])
seen = set()
for entry in json.load(open(commands)):
    f = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
    if f.startswith(source + "/") and not f.startswith(build + "/") and "/build" not in f[len(source):]:
        seen.add(f)
print("\n".join(sorted(seen)))
PY
)
[ -n "$files" ] || fail "no sources in $commands"
mapfile -t list <<<"$files"
log=$(mktemp)
on_exit "rm -f '$log'"
set +e
"$run_clang_tidy" -clang-tidy-binary "$clang_tidy" -p "$build_dir" -j "$(nproc)" -quiet "${extra[@]}" "${list[@]}" >"$log" 2>&1
status=$?
set -e
findings=$(grep -c ': error: ' "$log" || true)
if [ "$status" -ne 0 ] || [ "$findings" -ne 0 ]; then
    grep -A3 ': error: ' "$log" >&2 || tail -n 40 "$log" >&2
    missing=$(grep -o "'[^']*' file not found" "$log" | sort -u || true)
    [ -z "$missing" ] || echo "Headers the build did not make (build the tree first):"$'\n'"$missing" >&2
    fail "clang-tidy: $findings findings in ${#list[@]} sources (status $status)"
fi
echo "${#list[@]} sources analysed, no finding"
