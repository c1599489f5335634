#!/usr/bin/env bash
# Renders the gallery into docs/gallery/: every scene as it opens, and the moments of a played
# campaign that show the game best, each at 1280x720 and 2400x1080. The autoplay bot plays a
# fresh campaign undrawn up to each moment, so a picture is found by what the screen shows, not
# by a frame count. Uses $DISPLAY when set, else starts its own virtual X server.
#   usage: scripts/gallery.sh [build/release/furrowick]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
game=${1:-$root/build/release/furrowick}
out=$root/docs/gallery
sizes=(1280x720 2400x1080)
scenes=(Start SplashScreen mainmenu LevelSelection VehicleSelection gameplay)
moments=(levels plough sow harvest unload lift sell haul chore hub shop garage completion)
scene_frames=90         # a second and a half: panels have slid in, the splash bar is moving
quality=high            # fixed, so a busy machine does not shoot the pictures at a lower step
largest=$((1024 * 1024))  # every picture stays under a megabyte

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
  exec 3<> "$work/display"
  Xvfb -displayfd 3 -screen 0 2400x1080x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  export DISPLAY=":$(head -n1 "$work/display")"
fi

mkdir -p "$out"
shoot() {  # name size args...
  local name=$1 size=$2
  shift 2
  local picture=$out/$name-$size.png
  rm -f "$work"/prefs.db*
  "$game" --prefs "$work/prefs.db" --quality "$quality" --window "$size" --screenshot "$picture" "$@" \
    >"$work/log" 2>&1 || { echo "gallery: $name at $size failed:"; tail -n 5 "$work/log"; exit 1; }
  local bytes
  bytes=$(stat -c %s "$picture")
  if [ "$bytes" -ge "$largest" ]; then
    echo "gallery: $picture is $bytes bytes, over a megabyte"
    exit 1
  fi
  echo "gallery: $name-$size.png ($((bytes / 1024)) KB)"
}

for size in "${sizes[@]}"; do
  for scene in "${scenes[@]}"; do
    shoot "scene-$scene" "$size" --scene "$scene" --frames "$scene_frames"
  done
  for moment in "${moments[@]}"; do
    shoot "$moment" "$size" --autoplay --until "$moment"
  done
done
