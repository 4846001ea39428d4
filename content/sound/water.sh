# A soft shower with drops in it. A drop is a rising pitch, as a bubble's is, a volume and a delay.
drop() { echo "|sox -n -p synth 0.11 sine $1 fade h 0.004 fade l 0 0.11 0.08 vol $2 pad $3"; }
sox -m \
    "|sox -n -p synth 0.7 pinknoise highpass 1200 lowpass 5500 tremolo 13 30 fade h 0.1 0.7 0.45 vol 0.35" \
    "$(drop 520/1400 0.5 0.01)" "$(drop 760/2000 0.35 0.11)" "$(drop 440/1200 0.45 0.18)" \
    "$(drop 900/2400 0.25 0.29)" "$(drop 620/1700 0.3 0.36)" "$(drop 800/2200 0.15 0.5)" \
    "$1"
