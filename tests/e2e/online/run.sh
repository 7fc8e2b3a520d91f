#!/usr/bin/env bash
# Two players on one machine against a real velquor-server on a free loopback port: the
# scripts of this folder run in name order, each in the data folder of the player its name
# starts with (a-… or b-…), and scripts named …-offline run after the server has stopped.
# Between scripts, a file check-⟨script⟩ (if present) lists texts the server must now hold,
# read back through the game's own decoder.
# Usage: run.sh GAME SERVER MAKE_SAVE WIRE_DUMP WORK sqlite|postgresql
set -euo pipefail
game=$1 server=$2 make_save=$3 wire_dump=$4 work=$5 backend=$6
here=$(cd "$(dirname "$0")" && pwd)

case "$backend" in
  sqlite) db="$work/server.db" ;;
  postgresql)
    if [ -z "${VQ_TEST_PG:-}" ]; then echo "VQ_TEST_PG is not set: no PostgreSQL to test against"; exit 77; fi
    # A database of its own, so no other test's rows are on the boards.
    fresh="vq_e2e_$$"
    psql -q "$VQ_TEST_PG" -c "CREATE DATABASE $fresh" >/dev/null
    db="${VQ_TEST_PG%/*}/$fresh" ;;
  *) echo "run.sh: unknown back end $backend" >&2; exit 2 ;;
esac

rm -rf "$work"
mkdir -p "$work/a" "$work/b"
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
"$server" --port "$port" --db "$db" --rate-limit 0 >"$work/server.log" 2>&1 &
server_pid=$!
trap 'kill $server_pid 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  curl -s -o /dev/null "http://127.0.0.1:$port/vq2/chat/vq_chat.exe?read&1" && break
  sleep 0.1
done

for p in a b; do "$make_save" "$work/$p" "$here/$p.save"; done

seed=1
for script in "$here"/*.vqs; do
  name=$(basename "$script" .vqs)
  player=${name#*-}
  player=${player%%-*}
  if [[ $name == *-offline ]] && kill -0 $server_pid 2>/dev/null; then
    kill $server_pid
    wait $server_pid 2>/dev/null || true
  fi
  echo "== $name (player $player)"
  (cd "$work/$player" &&
    "$game" --headless --seed $seed --data "$work/$player" --server "127.0.0.1:$port" --script "$script")
  if [ -f "$here/check-$name" ]; then
    for prog in vq_rank.exe vq_sensi.exe chat/vq_chat.exe; do
      for n in 1 100; do
        curl -s "http://127.0.0.1:$port/vq2/$prog?read&$n" || true
        echo
      done
    done | "$wire_dump" >"$work/server-after-$name.txt"
    while IFS= read -r want; do
      [ -z "$want" ] && continue
      if [[ $want == !* ]]; then
        if grep -qF -- "${want#!}" "$work/server-after-$name.txt"; then
          echo "after $name the server holds \"${want#!}\", which it should not" >&2; exit 1
        fi
      elif ! grep -qF -- "$want" "$work/server-after-$name.txt"; then
        echo "after $name the server does not hold \"$want\"" >&2; exit 1
      fi
    done <"$here/check-$name"
  fi
  seed=$((seed + 1))
done
