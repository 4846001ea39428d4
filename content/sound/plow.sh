# The thud of the blade, its scrape through the soil, and the clods falling back.
sox -m \
    "|sox -n -p synth 0.22 sine 230/80 fade h 0.004 fade l 0 0.22 0.2 vol 0.5" \
    "|sox -n -p synth 0.3 pinknoise highpass 250 lowpass 1700 tremolo 34 55 fade t 0.03 0.3 0.24" \
    "|sox -n -p synth 0.22 pinknoise highpass 200 lowpass 900 tremolo 21 85 fade t 0.02 0.22 0.18 vol 0.6 pad 0.22" \
    "$1"
