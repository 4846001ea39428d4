#!/bin/sh
# Usage: sound.sh SOURCE SOUNDFONT OUT.mp3
# Plays a score (.abc) or a SoX recipe (.sh), brings it to the level of all the other clips, and encodes it.
set -eu
source=$1 soundfont=$2 clip=$3
loudest_moment=-14 # dB RMS over the loudest 50 ms, without the bass that a phone cannot play
highest_peak=-1    # dB, which leaves the encoder room

export SOX_OPTS=-R # the same noise in every build
work=$(mktemp -d)
trap 'rm -r "$work"' EXIT

case $source in
*.abc)
    # abc2midi succeeds whatever it finds, even a bar of the wrong length.
    if abc2midi "$source" -o "$work/score.mid" | grep -E 'Error|Warning' >&2; then
        echo "bake: error: $source: the score has faults" >&2
        exit 1
    fi
    fluidsynth -niq -r 44100 -O float -F "$work/played.wav" "$soundfont" "$work/score.mid"
    ;;
*) sh -eu "$source" "$work/played.wav" ;;
esac

# Prints one figure of SoX's statistics, taken after the effects that follow its label.
measure() {
    label=$1
    shift
    sox -V1 "$work/played.wav" -n "$@" stats 2>&1 | awk -v label="$label" 'index($0, label) == 1 { print $4 }'
}
gain=$(awk -v moment="$(measure 'RMS Pk dB' highpass 200 pad 0.5 0.5)" -v peak="$(measure 'Pk lev dB')" \
    "BEGIN { wanted = $loudest_moment - moment; room = $highest_peak - peak; print wanted < room ? wanted : room }")

sox -V1 "$work/played.wav" -b 16 "$work/levelled.wav" gain "$gain" rate 44100 \
    silence 1 1s -60d reverse silence 1 1s -54d fade h 0.01 reverse
lame --quiet -V 4 "$work/levelled.wav" "$clip"
