# Sourced by the benchmarks.
# best_ms_rounds RUNS ARG JOB...: the shortest of RUNS runs of each JOB (a
# command given ARG), in milliseconds, one per line in their order, from the
# start of the process to its end. Bash's own clock, so the timer starts no
# process of its own (`date` costs more than reading a map). The jobs
# take turns, one run each per round, so that a slower or faster spell of the
# machine falls on all of them alike and their ratios hold.
best_ms_rounds() {
  local runs=$1 arg=$2 start end took job k round
  shift 2
  local -a jobs=("$@") best=()
  for ((round = 0; round < runs; round++)); do
    for ((k = 0; k < ${#jobs[@]}; k++)); do
      job=${jobs[k]}
      start=${EPOCHREALTIME/[.,]/}
      "$job" "$arg"
      end=${EPOCHREALTIME/[.,]/}
      took=$((end - start))
      if [ -z "${best[k]:-}" ] || [ "$took" -lt "${best[k]}" ]; then best[k]=$took; fi
    done
  done
  for ((k = 0; k < ${#jobs[@]}; k++)); do
    printf '%d.%03d\n' $((best[k] / 1000)) $((best[k] % 1000))
  done
}
