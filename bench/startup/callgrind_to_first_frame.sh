# shellcheck shell=bash
# Sourced by the start-up scripts: runs a Qt program of the build under valgrind's callgrind with
# the first-frame probe loaded, and splits its profile at the first frame.
#
# callgrind_to_first_frame BUILD_DIR PLATFORM PROGRAM OUTPUT
#   OUTPUT.1  from the start of the process to the first frame: the probe has painted and
#             flushed the frame and is about to end the event loop (QCoreApplication::exit);
#   OUTPUT    the rest of the run, from there to the end of the process (tearing down).

callgrind_to_first_frame() {
  local build=$1 platform=$2 program=$3 output=$4
  rm -f "$output" "$output".*
  QT_QPA_PLATFORM=$platform QT_PLUGIN_PATH=$build/bench/startup/plugins \
    QT_QPA_GENERIC_PLUGINS=firstframeprobe \
    valgrind --tool=callgrind --dump-before='QCoreApplication::exit*' \
    --callgrind-out-file="$output" "$program" >/dev/null 2>&1
  [[ -s $output.1 ]] || {
    echo "$program reported no first frame on $platform" >&2
    return 1
  }
}

# Instructions counted in one part of a profile.
callgrind_instructions() {
  sed -n 's/^summary: //p' "$1"
}
