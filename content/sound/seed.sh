# A shake of the bag, then four seeds pattering down. A seed is a pitch, a volume and a delay.
seed() { echo "|sox -n -p synth 0.08 sine $1 fade h 0.002 fade l 0 0.08 0.075 vol $2 pad $3"; }
sox -m \
    "|sox -n -p synth 0.2 pinknoise highpass 2500 lowpass 7000 tremolo 26 70 fade t 0.04 0.2 0.15 vol 0.5" \
    "$(seed 1568 0.5 0.04)" "$(seed 1319 0.45 0.10)" "$(seed 1480 0.35 0.18)" "$(seed 1175 0.3 0.23)" \
    "$1"
