#!/usr/bin/env bash
# The document check on a small tree of its own: each case is a line of a README and whether the check passes.
# Usage: doc_paths_cases.sh DOC_PATHS_PY
source "$(dirname "$0")/../support/shell.sh"
check=$1
tree=$(mktemp -d)
on_exit "rm -rf '$tree'"
mkdir -p "$tree/engine" "$tree/docs" "$tree/windows"
touch "$tree/engine/Quiz.cpp" "$tree/engine/Quiz.h" "$tree/docs/guide.md" "$tree/windows/Unit3.cpp" "$tree/Makefile"

failures=0
while IFS='|' read -r line expected; do
    printf '# Fixture\n\n%s\n' "$line" >"$tree/README.md"
    printf '# Hacking\n' >"$tree/HACKING.md"
    if python3 "$check" "$tree" >"$tree/out" 2>&1; then got=passes; else got=fails; fi
    if [ "$got" != "$expected" ]; then
        echo "FAIL: a README with [$line]: the check $got, wanted it to $expected" >&2
        sed 's/^/  /' "$tree/out" >&2
        failures=$((failures + 1))
    fi
done <<'CASES'
The engine is in `engine/Quiz.cpp`.|passes
The engine is in `engine/Gone.cpp`.|fails
Named bare, as engine/Gone.cpp, it is missed too.|fails
See [the guide](docs/guide.md).|passes
See [the guide](docs/gone.md).|fails
A window module (`windows/UnitN.cpp`) and `engine/Quiz` with its header.|passes
A window module (`engine/UnitN.cpp`).|fails
Every header (`engine/*.h`).|passes
Every header (`docs/*.h`).|fails
`make` reads the `Makefile`.|passes
What a build makes: `build/taviron`, `build-windows/taviron.exe`; the system's `/usr/share/fonts`.|passes
CASES
[ "$failures" -eq 0 ] || fail "$failures case(s)"
echo "passed"
