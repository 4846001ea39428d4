# A round wooden pop: a tone that leaps upwards and dies at once, with a quiet octave above it.
sox -n "$1" synth 0.2 sine 520/1300 sine 1040/2600 remix 1v0.6,2v0.12 fade h 0.002 fade l 0 0.2 0.18
