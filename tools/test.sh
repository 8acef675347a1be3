#!/usr/bin/env bash
# Runs every suite against what `make shell fuzzers` built and ends with one line
# "N passed, N failed"; exits non-zero when anything failed.
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$here/${1:-build}
logs=$build/test-logs
mkdir -p "$logs"
passed=0
failed=0
failures=()

count() {  # suite passed failed
  passed=$((passed + $2))
  failed=$((failed + $3))
  ((${3} == 0)) || failures+=("$1")
  printf '== %-22s %d passed, %d failed\n' "$1" "$2" "$3"
}

check() {  # name command...: one check that passes or fails as a whole
  local name=$1
  shift
  if "$@" >"$logs/$name.log" 2>&1; then count "$name" 1 0; else count "$name" 0 1; tail -n 30 "$logs/$name.log"; fi
}

vitest_suite() {  # name config
  local name=$1 config=$2 report="$logs/$1.json"
  rm -f "$report"
  (cd "$here/client" && npx vitest run --config "$config" --reporter=default --reporter=json --outputFile="$report") \
    >"$logs/$name.log" 2>&1
  local status=$?
  if [ -f "$report" ]; then
    read -r p f < <(node -e 'const r=require(process.argv[1]);const broken=(r.testResults||[]).filter(f=>f.status==="failed"&&!(f.assertionResults||[]).some(a=>a.status==="failed")).length;console.log(r.numPassedTests, r.numFailedTests + broken)' "$report")
  else
    p=0 f=1
  fi
  ((status == 0 || f > 0)) || f=1
  count "$name" "$p" "$f"
  ((f == 0)) || tail -n 60 "$logs/$name.log"
}

# Native: unit tables and the real window under Xvfb.
(cd "$build/shell" && ctest --output-on-failure -j2) >"$logs/ctest.log" 2>&1
summary=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$logs/ctest.log" | tail -n 1)
if [[ $summary =~ ([0-9]+)\ tests\ failed\ out\ of\ ([0-9]+) ]]; then
  count "shell (ctest)" $((BASH_REMATCH[2] - BASH_REMATCH[1])) "${BASH_REMATCH[1]}"
  ((BASH_REMATCH[1] == 0)) || grep -E -A40 'FAILED|Failure' "$logs/ctest.log" | head -n 80
else
  count "shell (ctest)" 0 1
  tail -n 40 "$logs/ctest.log"
fi

# Fuzzers, each for a bounded time on its own growing corpus.
for fuzzer in "$build"/fuzz/fuzz/*_fuzz; do
  [ -x "$fuzzer" ] || continue
  name=$(basename "$fuzzer")
  corpus=$build/fuzz/corpus/$name
  mkdir -p "$corpus"
  check "$name" "$fuzzer" -max_total_time="${FUZZ_SECONDS:-30}" -max_len=70000 -timeout=10 -print_final_stats=1 "$corpus" "$here/shell/fuzz/seeds"
done

node_suite() {  # name dir: node's own test runner over dir/__tests__
  local name=$1 dir=$2 p=0 f=0 n
  (cd "$here/$dir" && node --test --test-reporter=tap __tests__/) >"$logs/$name.log" 2>&1
  local status=$?
  n=$(sed -n 's/^# pass \([0-9]*\)$/\1/p' "$logs/$name.log" | tail -n 1)
  p=${n:-0}
  for n in $(sed -n 's/^# \(fail\|cancelled\) \([0-9]*\)$/\2/p' "$logs/$name.log"); do f=$((f + n)); done
  ((status == 0 || f > 0)) || f=1
  count "$name" "$p" "$f"
  ((f == 0)) || tail -n 60 "$logs/$name.log"
}

# The stand-in server on its own.
node_suite "devserver" devserver

# Client: logic in Node, then the built client in Chromium.
vitest_suite "client unit" vitest.config.ts
vitest_suite "client browser" vitest.browser.config.ts

# Static checks.
check "typescript" bash -c "cd '$here/client' && npx tsc --noEmit -p ."
check "markup lint" node "$here/tools/lint-markup.mjs"
check "layering" node "$here/tools/lint-layers.mjs"
check "clang-format" bash -c "cd '$here' && clang-format --dry-run --Werror \$(git ls-files 'shell/*.cpp' 'shell/*.hpp')"

check "clang-tidy" bash -c "cd '$here' && out=\$(clang-tidy -p '$build/shell' --quiet \$(git ls-files 'shell/src/*.cpp' 'shell/tools/*.cpp') 2>/dev/null); echo \"\$out\"; ! grep -q 'warning:' <<<\"\$out\""

if ((failed > 0)); then echo "failed suites: ${failures[*]}"; fi
echo "${passed} passed, ${failed} failed"
((failed == 0))
