# Sourced by the benchmarks.
# best_ms RUNS COMMAND...: the shortest of RUNS runs, in milliseconds, from
# the start of the process to its end. Bash's own clock, so the timer starts
# no process of its own (`date` costs more than reading a map).
best_ms() {
  local runs=$1 best= start end took
  shift
  for ((k = 0; k < runs; k++)); do
    start=${EPOCHREALTIME/[.,]/}
    "$@"
    end=${EPOCHREALTIME/[.,]/}
    took=$((end - start))
    if [ -z "$best" ] || [ "$took" -lt "$best" ]; then best=$took; fi
  done
  printf '%d.%03d' $((best / 1000)) $((best % 1000))
}
