#!/usr/bin/env bash
# Builds the Release benchmarks and runs all of them: every bench/*_bench.cpp
# (10 repetitions, medians), start-up against the reference window, and idle
# work. Prints one table with the budgets beside the figures and writes it
# into docs/benchmarks.md between its table markers (the notes there stay).
#
# usage: bench/run_all.sh   (from anywhere; as root it installs what is missing)
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-bench

bench/pakete.sh

benches=()
for f in bench/*_bench.cpp; do benches+=("$(basename "$f" .cpp)"); done
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DFUNDAMIRA_BENCH=ON \
  -DFUNDAMIRA_TESTS=OFF >/dev/null
cmake --build "$build" -j2 --target fundamira referenz bildwaechter "${benches[@]}"

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
rows=$out/rows

# Median CPU and real time of each benchmark, in microseconds. The budgets
# are judged on CPU time: the benchmarks run on one thread with nothing to
# wait for, so on an idle machine real time equals it, while on a shared one
# real time also counts the other users' work.
for b in "${benches[@]}"; do
  echo "running $b ..."
  # The general solver has 173 cases: short runs each, still 10 repetitions.
  min_time=()
  [[ $b == allgemein_bench ]] && min_time=(--benchmark_min_time=0.05)
  "$build/$b" --benchmark_repetitions=10 --benchmark_report_aggregates_only=true "${min_time[@]}" \
    --benchmark_out="$out/$b.json" --benchmark_out_format=json >/dev/null
  jq -r '.benchmarks[] | select(.aggregate_name == "median")
    | [.run_name, .real_time, .cpu_time, .time_unit, (.verhaeltnis // ""), (.erster_us // ""),
       (.zweiter_us // "")] | @tsv' "$out/$b.json" >>"$out/medians"
done
awk -F'\t' '
  function us(v, unit) { return unit == "ns" ? v / 1000 : unit == "ms" ? v * 1000 : unit == "s" ? v * 1e6 : v }
  function zeit(v) {
    return v >= 1000 ? sprintf("%.2f ms", v / 1000) : v >= 1 ? sprintf("%.1f µs", v) : sprintf("%.1f ns", v * 1000)
  }
  # Solvers: the checked version beside the same formulas without checks.
  $1 ~ /\/geprueft\// { geprueft[$1] = us($3, $4); next }
  $1 ~ /\/ungeprueft\// {
    name = $1; sub(/\/ungeprueft\//, "/geprueft/", name)
    c = geprueft[name]; u = us($3, $4); r = c / u
    printf "| %s checked vs unchecked | %s vs %s: %.2f× | ≤ 1.5× | %s |\n", name, zeit(c), zeit(u), r,
      r <= 1.5 ? "holds" : sprintf("over by %.1f %%", (r / 1.5 - 1) * 100)
    next
  }
  # The Rechenweg recorder against one that records nothing, in one run.
  $1 ~ /Rechenweg_Aufzeichnung_im_Wechsel/ {
    printf "| %s: with recorder vs without | %.3f× (action %s) | ≤ 1.05× | %s |\n", $1, $5, zeit(us($3, $4)),
      $5 <= 1.05 ? "holds" : sprintf("over by %.1f %%", ($5 / 1.05 - 1) * 100)
    next
  }
  # An action against its floor, and the update of the Rechenweg window against
  # a bare QPlainTextEdit given the same text: by turns in one run, the
  # median over the repetitions of the ratio of their means (CPU time of the
  # thread).
  $1 ~ /\/gegen_Boden\// || $1 ~ /\/Rechenweg_gegen_Boden\// {
    fenster = $1 ~ /Rechenweg_gegen_Boden/; limit = fenster ? 1.2 : 1.5
    name = $1; sub(/\/(gegen_Boden|Rechenweg_gegen_Boden)\//, "/", name)
    printf "| %s: %s | %s vs %s: %.2f× | ≤ %.1f× | %s |\n", name,
      fenster ? "Rechenweg window update vs a bare QPlainTextEdit (the same text, repainted)" : "action vs its floor (reference window, the same 14 texts)",
      zeit($7), zeit($6), $5, limit, $5 <= limit ? "holds" : sprintf("over by %.1f %%", ($5 / limit - 1) * 100)
    next
  }
  # Open against closed: no goal (a window shows what it shows); for the record.
  $1 ~ /\/Rechenweg_offen_gegen_zu\// {
    name = $1; sub(/\/Rechenweg_offen_gegen_zu\//, "/", name)
    printf "| %s: Rechenweg window open vs closed | %s vs %s: %.2f× | — | — |\n", name, zeit($7), zeit($6), $5
    next
  }
  # The general solver: one row for all combinations, its median and worst.
  $1 ~ /^Allgemein\// { allg[++na] = us($3, $4); if (us($3, $4) > worst) { worst = us($3, $4); wo = $1 }; next }
  {
    cpu = us($3, $4); real = us($2, $4)
    budget = "—"; verdict = "—"
    if ($1 ~ /^Aktion\/Ecken/) { limit = 16000; budget = "≤ 16 ms" }
    else if ($1 ~ /^Aktion\/Rechenweg_Fenster_offen\//) { limit = 16700; budget = "≤ 16.7 ms (one 60-Hz frame)" }
    else if ($1 ~ /^Aktion\/Einheit/) { limit = 830; budget = "≤ 0.83 ms" }
    else if ($1 ~ /^NetzFenster\//) { limit = 1000; budget = "≤ 1 ms" }
    else if ($1 ~ /^Fuellhoehe\//) { limit = 20; budget = "≤ 20 µs" }
    else if ($1 ~ /^AnwendungFenster\//) { limit = 1000; budget = "≤ 1 ms" }
    else if ($1 ~ /^NetzPdf/) { limit = 1000000; budget = "≤ 1 s" }
    else limit = 0
    if (limit) verdict = cpu <= limit ? "holds" : sprintf("over by %.1f %%", (cpu / limit - 1) * 100)
    printf "| %s | %s (real %s) | %s | %s |\n", $1, zeit(cpu), zeit(real), budget, verdict
    t[$1] = cpu
  }
  END {
    if (na) {
      for (i = 1; i <= na; i++) for (j = i + 1; j <= na; j++) if (allg[j] < allg[i]) { x = allg[i]; allg[i] = allg[j]; allg[j] = x }
      printf "| general solver, %d combinations (n = 6 and cone) | median %s, worst %s (%s) | worst ≤ 20 µs | %s |\n",
        na, zeit(allg[int((na + 1) / 2)]), zeit(worst), wo, worst <= 20 ? "holds" : sprintf("over by %.1f %%", (worst / 20 - 1) * 100)
    }
    a = t["Aktion/Ecken3_wechselnd"]; m = t["Aktion/EckenMax_wechselnd"]
    h = t["Aktion/Ecken100_wechselnd"]; z = t["Aktion/Ecken10000_wechselnd"]
    if (a && m && h && z) {
      slope = (m - a) / 247; line = a + 97 * slope
      printf "| growth in corners drawn (3 → 250) | %.1f µs per corner; 100 corners at %.2f× the straight line; 10 000 (drawn with 250) at %.2f× of 250 | linear: both ≤ 1.10× | %s |\n",
        slope, h / line, z / m, (h <= 1.1 * line && z <= 1.1 * m) ? "holds" : "over"
    }
  }' "$out/medians" >>"$rows"

echo "running start.sh ..."
bench/start.sh "$build" 10 | tee "$out/start.txt" >&2
grep '^|' "$out/start.txt" >>"$rows"
echo "running leerlauf.sh ..."
bench/leerlauf.sh "$build" 10 | tee "$out/leerlauf.txt" >&2
grep '^|' "$out/leerlauf.txt" >>"$rows"

{
  echo "Last measured $(date +%Y-%m-%d) on $(uname -m), $(nproc) cores, shared, noisy;" \
    "Qt $(pkg-config --modversion Qt6Core 2>/dev/null || echo '?'), Release build."
  echo
  echo "| what | median (benchmarks: CPU time) | budget | verdict |"
  echo "|---|---|---|---|"
  cat "$rows"
} >"$out/table"
echo
cat "$out/table"

doc=docs/benchmarks.md
if [[ -f $doc ]] && grep -q '^<!-- table -->$' "$doc" && grep -q '^<!-- /table -->$' "$doc"; then
  awk -v table="$out/table" '
    /^<!-- table -->$/ { print; while ((getline l < table) > 0) print l; skip = 1; next }
    /^<!-- \/table -->$/ { skip = 0 }
    !skip' "$doc" >"$out/doc" && cp "$out/doc" "$doc"
else
  { echo "# Benchmarks"; echo; echo "<!-- table -->"; cat "$out/table"; echo "<!-- /table -->"; } >"$doc"
fi
echo "written: $doc"
