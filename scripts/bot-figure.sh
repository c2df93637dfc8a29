#!/usr/bin/env bash
# How well the autoplay bot plays: ten seeds (1 to 10) of 30 minutes of game time each, every one
# a new player from stage 1 in a fresh data directory. Prints, per seed, the highest stage reached
# (the stage a game was lost on, or the one under way when the 30 minutes ran out), the most stages
# cleared in one finished game (the game's own "Highest Stage"), the best kill count and the games
# played; then the median and range of each.
#
#   scripts/bot-figure.sh [PROGRAM]   (default build/release/host/gravetally)
#
# GT_BOT_SEEDS="1 2 3" and GT_BOT_SECONDS=600 change the seeds and the length; GT_JOBS runs that
# many seeds at once (default 3).
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/release/host/gravetally}
seeds=${GT_BOT_SEEDS:-1 2 3 4 5 6 7 8 9 10}
seconds=${GT_BOT_SECONDS:-1800}
jobs=${GT_JOBS:-3}
[ -x "$program" ] || { echo "bot-figure: no program at $program" >&2; exit 2; }
work=$(mktemp -d "${TMPDIR:-/tmp}/gt-bot-figure-XXXXXX")
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

run_seed() {
  local seed=$1
  "$program" --headless --autoplay --seconds "$seconds" --seed "$seed" --data-dir "$work/data-$seed" \
      --dump "$work/dump-$seed.json" 2>"$work/log-$seed.txt" || echo "bot-figure: seed $seed failed" >&2
}
export -f run_seed
export program seconds work
printf '%s\n' $seeds | xargs -P "$jobs" -I{} bash -c 'run_seed {}'

python3 - "$work" $seeds <<'EOF'
import json, statistics, sys, re
work, seeds = sys.argv[1], sys.argv[2:]
reached, cleared, kills = [], [], []
print("seed  reached  cleared  best-kills  games")
for seed in seeds:
    try:
        game = json.load(open(f"{work}/dump-{seed}.json"))["game"]
    except (OSError, ValueError, KeyError):
        print(f"{seed:>4}  (no dump)")
        continue
    log = open(f"{work}/log-{seed}.txt").read()
    games = re.search(r"autoplay: (\d+) games played", log)
    lost = [int(s) for s in re.findall(r"lost on stage (\d+)", log)]
    # A lost game stands on the stage it was lost on, the game under way at the end on its wave count.
    stage = max(lost + [game["waveCount"], game["highestStage"] + 1])
    best = game["progress"]["Best_Progress_Zombie_Killed"]["best"]
    reached.append(stage)
    cleared.append(game["highestStage"])
    kills.append(best)
    print(f"{seed:>4}  {stage:>7}  {game['highestStage']:>7}  {best:>10}  {games.group(1) if games else '?':>5}")
def summary(name, values):
    print(f"{name}: median {statistics.median(values):g}, range {min(values)}-{max(values)}")
if reached:
    summary("stage reached", reached)
    summary("stages cleared", cleared)
    summary("best kills", kills)
EOF
