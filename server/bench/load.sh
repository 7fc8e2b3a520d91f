#!/usr/bin/env bash
# Load test of velquor-server with wrk: ranking reads (a board of 100 entries) and chat
# posts at 64 connections, on SQLite and (when VQ_TEST_PG is set, e.g. under
# scripts/with-postgres) on PostgreSQL, beside a bare cpp-httplib handler answering a body of
# the same size on the same machine. Prints requests per second and p99 latency.
#
#   server/bench/load.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
build=${1:-build}
seconds=${2:-10}
conns=64
cmake --build "$build" --target velquor-server velquor-server-bare velquor-server-bodies >/dev/null
command -v wrk >/dev/null || { echo "load.sh: wrk is not installed (Debian package wrk)" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/velquor-load.XXXXXX")
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Starts a program that prints "listening on ADDR:PORT" and echoes the port.
start() {
  local log=$1; shift
  "$@" >"$log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do
    if grep -q "^listening on" "$log"; then sed -n 's/^listening on .*:\([0-9]*\)$/\1/p' "$log" | head -n 1; return; fi
    sleep 0.1
  done
  echo "load.sh: $* did not start" >&2; cat "$log" >&2; exit 1
}

# wrk's summary as "req/s p99".
measure() {
  local url=$1 script=${2:-}
  local out
  out=$(wrk -t2 -c$conns -d"${seconds}s" --latency ${script:+-s "$script"} "$url")
  local rps p99
  rps=$(awk '/^Requests\/sec/ {print $2}' <<<"$out")
  p99=$(awk '$1 == "99%" {print $2}' <<<"$out")
  local errors
  errors=$(awk '/Non-2xx/ {print $NF}' <<<"$out")
  printf '%10s req/s  p99 %8s%s' "$rps" "$p99" "${errors:+  non-2xx $errors}"
}

"$build/velquor-server-bodies" score 100 >"$work/scores"
chat_body=$("$build/velquor-server-bodies" chat)
cat >"$work/chat.lua" <<LUA
wrk.method = "POST"
wrk.body = "$chat_body"
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"
LUA

one() {
  local label=$1 db=$2
  local port
  port=$(start "$work/$label.log" "$build/velquor-server" --port 0 --rate-limit 0 --db "$db")
  while read -r body; do
    curl -sf -o /dev/null --data-binary "$body" "http://127.0.0.1:$port/vq2/vq_rank.exe?write&1"
  done <"$work/scores"
  local size
  size=$(curl -sf "http://127.0.0.1:$port/vq2/vq_rank.exe?read&1" | wc -c)
  echo "$label ranking read ($size bytes): $(measure "http://127.0.0.1:$port/vq2/vq_rank.exe?read&1")"
  echo "$label chat post:                $(measure "http://127.0.0.1:$port/vq2/chat/vq_chat.exe?write&1" "$work/chat.lua")"
  echo "$size" >"$work/size"
}

echo "wrk -t2 -c$conns -d${seconds}s on $(nproc) cores"
one sqlite "$work/load.db"
if [ -n "${VQ_TEST_PG:-}" ]; then
  one postgresql "$VQ_TEST_PG"
else
  echo "postgresql: skipped (VQ_TEST_PG is not set; run under scripts/with-postgres)"
fi
bare_port=$(start "$work/bare.log" "$build/velquor-server-bare" 0 "$(cat "$work/size")")
echo "bare cpp-httplib ($(cat "$work/size") bytes): $(measure "http://127.0.0.1:$bare_port/")"
