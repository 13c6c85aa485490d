#!/usr/bin/env bash
# Signs the shared SigV4 vectors with our signer and with the aws4 package (npm), in one run, and
# prints the time per signature of each and their ratio. Without node and npm, times ours alone.
#   Bench/sigv4-aws4.sh [build folder, default build/release]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build/release}"
if [[ ! -d "$build" ]]; then
    echo "sigv4-aws4: no build folder $build; build it with" >&2
    echo "  cmake --preset release && cmake --build --preset release --target ZuvBench" >&2
    exit 1
fi
build="$(cd "$build" && pwd)"
bench="$build/Bench/ZuvBench"
aws4_version="1.13.2"

# The same two places the benchmark (and the tests) look in, in the same order.
vectors=""
for candidate in "$root/../shared/testdata/sigv4/vectors.json" /work/shared/testdata/sigv4/vectors.json; do
    [[ -f "$candidate" ]] && { vectors="$candidate"; break; }
done
if [[ -z "$vectors" ]]; then
    echo "sigv4-aws4: no signature vectors in $root/../shared/testdata/sigv4 nor /work/shared/testdata/sigv4" >&2
    exit 1
fi
if [[ ! -x "$bench" ]]; then
    echo "sigv4-aws4: $bench is missing; build it with" >&2
    echo "  cmake --preset release && cmake --build --preset release --target ZuvBench" >&2
    exit 1
fi

run_ours() {
    "$bench" --benchmark_filter='^BM_SigV4SignMixedVectors$' --benchmark_repetitions=5 "$@"
}

if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
    echo "sigv4-aws4: node or npm is not installed; timing our signer alone"
    run_ours
    exit 0
fi

scratch="$build/aws4-bench"
if [[ "$(node -p "try { require('$scratch/node_modules/aws4/package.json').version } catch (e) { '' }")" \
      != "$aws4_version" ]]; then
    mkdir -p "$scratch"
    echo "sigv4-aws4: installing aws4@$aws4_version into $scratch"
    npm install --prefix "$scratch" "aws4@$aws4_version" --no-save --no-audit --no-fund --silent
fi

# A shared machine runs faster and slower by turns: alternate the two a few times and keep the
# best round of each.
rounds=3
results="$scratch/results"
rm -rf "$results" && mkdir -p "$results"
for ((round = 0; round < rounds; ++round)); do
    node "$root/Bench/sigv4-aws4.js" "$scratch" "$vectors" >"$results/theirs-$round.json"
    run_ours --benchmark_format=json >"$results/ours-$round.json" 2>/dev/null
done

RESULTS="$results" ROUNDS="$rounds" node -e '
const fs = require("fs");
const dir = process.env.RESULTS;
const rounds = [];
for (let r = 0; r < Number(process.env.ROUNDS); ++r) {
  const theirs = JSON.parse(fs.readFileSync(`${dir}/theirs-${r}.json`, "utf8"));
  const runs = JSON.parse(fs.readFileSync(`${dir}/ours-${r}.json`, "utf8"))
                   .benchmarks.filter((b) => b.run_type === "iteration");
  if (runs.length === 0) throw new Error("the benchmark did not run (vectors missing?)");
  const ours = Math.min(...runs.map((b) => b.real_time * {ns: 1e-3, us: 1, ms: 1e3}[b.time_unit]));
  rounds.push({theirs, ours});
}
const bestTheirs = Math.min(...rounds.map((r) => r.theirs.usPerSignature));
const bestOurs = Math.min(...rounds.map((r) => r.ours));
const about = rounds[0].theirs;
const pad = (text) => text.padEnd(34);
console.log(`SigV4 signing, ${about.vectors} mixed vectors in turn, time per signature, ` +
            `best of ${rounds.length} alternating rounds`);
console.log(`  ${pad(`aws4 ${about.version} (node ${about.node})`)}${bestTheirs.toFixed(2)} us` +
            `  (reproduces ${about.matching}/${about.vectors} vectors)`);
console.log(`  ${pad("Engine::SigV4Signer")}${bestOurs.toFixed(2)} us`);
console.log(`  ${pad("ratio")}${(bestTheirs / bestOurs).toFixed(1)} x faster`);
console.log(`  rounds, aws4 / ours (us): ` +
            rounds.map((r) => `${r.theirs.usPerSignature.toFixed(2)} / ${r.ours.toFixed(2)}`).join(", "));
'
