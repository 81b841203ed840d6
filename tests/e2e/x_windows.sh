# Sourced by the tests that use the real program on an X display: waiting
# for its windows to come and go, and for what they show, as a person
# watching the screen would.

# The first visible window whose title matches $1, waited for up to 10 s.
window_named() {
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1) && [[ -n $id ]] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Waits up to 10 s for a window titled $1 to go.
window_gone() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}

# Waits (up to 10 s) until a probe ($1: screen_probe) finds
# every given pixel of window $2 as given, then keeps its screenshot as
# "$out/$3.png"; otherwise says what differs and ends the test.
expect() {
  local tool=$1 window=$2 name=$3
  shift 3
  for _ in $(seq 100); do
    if "$tool" "$window" --save "$out/$name.png" "$@" >/dev/null; then return 0; fi
    sleep 0.1
  done
  echo "stage '$name':"
  "$tool" "$window" "$@" || true
  exit 1
}
