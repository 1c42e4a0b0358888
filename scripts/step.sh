# Sourced by the scripts that run a sequence of steps, so that their logs show where the time goes.
# `step NAME COMMAND [ARGS...]` runs the command and then writes "step NAME: N s", or "step NAME:
# failed after N s" and fails as the command failed.
step() {
    local name=$1 start=$SECONDS status=0
    shift
    "$@" || status=$?
    if [ "$status" -eq 0 ]; then
        echo "step $name: $((SECONDS - start)) s"
    else
        echo "step $name: failed after $((SECONDS - start)) s"
    fi
    return "$status"
}
