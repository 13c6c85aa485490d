#!/usr/bin/env bash
# Signs the shared SigV4 vectors with our signer and with the aws4 package (npm), in one run, and
# prints the time per signature of each and their ratio. Without node and npm, times ours alone.
#   Bench/sigv4-aws4.sh [build folder, default build/release]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build/release}"
bench="$build/Bench/ZuvBench"
aws4_version="1.13.2"

vectors="${ZUV_SIGV4_VECTORS:-}"
if [[ -z "$vectors" ]]; then
    for candidate in "$root/../shared/testdata/sigv4/vectors.json" /work/shared/testdata/sigv4/vectors.json; do
        [[ -f "$candidate" ]] && { vectors="$candidate"; break; }
    done
fi
if [[ -z "$vectors" || ! -f "$vectors" ]]; then
    echo "sigv4-aws4: no signature vectors (set ZUV_SIGV4_VECTORS)" >&2
    exit 1
fi
if [[ ! -x "$bench" ]]; then
    echo "sigv4-aws4: $bench is missing; build it with" >&2
    echo "  cmake --preset release && cmake --build --preset release --target ZuvBench" >&2
    exit 1
fi

run_ours() {
    "$bench" --benchmark_filter='^BM_SigV4SignMixedVectors$' --benchmark_repetitions=5 \
        --benchmark_report_aggregates_only=true "$@"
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

theirs="$(node "$root/Bench/sigv4-aws4.js" "$scratch" "$vectors")"
ours="$(run_ours --benchmark_format=json 2>/dev/null)"

THEIRS="$theirs" OURS="$ours" node -e '
const theirs = JSON.parse(process.env.THEIRS);
const ours = JSON.parse(process.env.OURS);
const median = ours.benchmarks.find((b) => b.aggregate_name === "median");
if (!median) throw new Error("the benchmark reported no median (vectors missing?)");
const perSignature = median.real_time * {ns: 1e-3, us: 1, ms: 1e3}[median.time_unit];
const pad = (text) => text.padEnd(34);
console.log(`SigV4 signing, ${theirs.vectors} mixed vectors in turn, time per signature`);
console.log(`  ${pad(`aws4 ${theirs.version} (node ${theirs.node})`)}${theirs.usPerSignature.toFixed(2)} us` +
            `  (reproduces ${theirs.matching}/${theirs.vectors} vectors)`);
console.log(`  ${pad("Engine::SigV4Signer (median of 5)")}${perSignature.toFixed(2)} us`);
console.log(`  ${pad("ratio")}${(theirs.usPerSignature / perSignature).toFixed(1)} x faster`);
'
