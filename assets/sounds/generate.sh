#!/usr/bin/env bash
# Writes every sound the game names into OUTDIR: praise voices with espeak-ng,
# puppy noises and effects with sox, the music with music_gen; MP3s through LAME.
# Usage: generate.sh OUTDIR MUSIC_GEN     (one sound: generate.sh --one OUTDIR MUSIC_GEN NAME)
set -euo pipefail
export LC_ALL=C
SR=44100
VOICE="en-us+f4"   # chosen in README.md: the least sibilant female variant with a full low end

# A sound's recipe is chosen by its file name; voices speak their text.
voice_text() {
  case "$1" in
    wonderful.mp3) echo "Wonderful!" ;;    cool.mp3) echo "Cool!" ;;
    nice.mp3) echo "Nice!" ;;              Vary_Good.mp3) echo "Very good!" ;;
    wow.mp3) echo "Wow!" ;;                Fantastic.mp3) echo "Fantastic!" ;;
    beautiful.mp3) echo "Beautiful!" ;;    Excellent.mp3) echo "Excellent!" ;;
    owsome.mp3) echo "Awesome!" ;;         Amazing.mp3) echo "Amazing!" ;;
    perfect.mp3) echo "Perfect!" ;;        pretty.mp3) echo "Pretty!" ;;
    Well_Done.mp3) echo "Well done!" ;;    becarefull.mp3) echo "Be careful!" ;;
    sound_1.mp3) echo "Yay!" ;;            sound_2.mp3) echo "Great job!" ;;
    sound_4.mp3) echo "Super!" ;;          sound_5.mp3) echo "You did it!" ;;
    sound_6.mp3) echo "Good puppy!" ;;     sound_7.mp3) echo "Hooray!" ;;
    sound_8.mp3) echo "Brilliant!" ;;
    *) return 1 ;;
  esac
}

ALL=(
  wonderful.mp3 cool.mp3 nice.mp3 Vary_Good.mp3 wow.mp3 Fantastic.mp3 beautiful.mp3
  Excellent.mp3 owsome.mp3 Amazing.mp3 perfect.mp3 pretty.mp3 Well_Done.mp3 becarefull.mp3
  sound_1.mp3 sound_2.mp3 sound_4.mp3 sound_5.mp3 sound_6.mp3 sound_7.mp3 sound_8.mp3
  dog_a.mp3 dog_hi.mp3 dog_hello.mp3 dog_happy.mp3 dog_smile.mp3 dog_well.mp3 dog_surprise.mp3
  dog_malaise.mp3 dog_idle.mp3 dog_wryneck.mp3 dog_eat.mp3 drinking.mp3
  Button_Click.mp3 Tap_Button.mp3 "button 2.mp3" button_press.mp3 Change_Sound.mp3
  pop_up_open.mp3 pop_up_close.mp3 return_tool.mp3 tool_began.mp3 bubble_pop.mp3
  cotton_put.mp3 ad_heart_beat.mp3 ad_plaster.mp3 drop3.mp3
  kill_1.mp3 kill_2.mp3 kill_3.mp3 kill_4.mp3 paint_sound.mp3
  poop_collected.mp3 poop_goes_dusbin.mp3 poop_trase.mp3 shiny_02.mp3 spray.mp3 dust_remover.mp3
  coloring_selected.mp3 star.wav tap.wav "sound 809 (bottle_smash_02.wav).mp3"
  Milk.mp3 pouring.mp3 water_fill.mp3 splash_on_water.mp3 put_dog_food_in_bowl.mp3
  mainbg.mp3
)

# --- building blocks (each writes a mono 44.1 kHz WAV) -------------------------------------
S() { sox -R -V1 "$@"; }                       # -R: no random dither, so output is repeatable
gen() { local out=$1 len=$2; shift 2; S -r $SR -c 1 -n -b 16 "$out" synth "$len" "$@" gain -3; }
mixw() { local out=$1; shift; S -m "$@" "$out"; }        # sum (sox scales each input by 1/n)
catw() { local out=$1; shift; S "$@" "$out"; }
at() { S "$2" "$3" pad "$1"; }                 # at SECONDS IN OUT: delay a sound

# A pluck or bell note: sine with a little second harmonic and an exponential-ish decay.
ping() { # out freq len [level]
  gen "$1" "$3" sine "$2" synth sine mix "$(awk -v f="$2" 'BEGIN{print f*2.01}')" \
    gain -6 fade l 0.003 "$3" "$(awk -v l="$3" 'BEGIN{print l-0.004}')" vol "${4:-1}" lowpass 5000
}
# bend delays its output by 895 samples and starts it abruptly, so the tone runs 50 ms early
# and both are trimmed off; the first bend waits those 50 ms.
BEND_LEAD=$(awk -v r=$SR 'BEGIN{print 0.05 + 895 / r}')
bent() { # "synth tones" out len bends... -> out.bent.wav, the bent tone of length len
  local tones=$1 out=$2 len=$3 b1=$4; shift 4
  b1=$(awk -F, -v OFS=, '{$1 += 0.05; print}' <<<"$b1")
  gen "$out.raw.wav" "$(awk -v l="$len" 'BEGIN{print l + 0.15}')" $tones
  S "$out.raw.wav" "$out.bent.wav" gain -12 bend "$b1" "$@" trim "$BEND_LEAD" "$len"
}
# A puppy bark: sawtooth plus breath, pitch contour by bend, vowel-like formants, soft top end.
bark() { # out freq len bends...
  local out=$1 f=$2 len=$3; shift 3
  bent "sawtooth $f synth pinknoise mix" "$out" "$len" "$@"
  S "$out.bent.wav" "$out" highpass 280 equalizer 900 1q +6 equalizer 1700 1.5q +3 lowpass 2600 \
    fade q 0.006 "$len" "$(awk -v l="$len" 'BEGIN{print l*0.6}')"
}
# A whine: softer triangle voice with a pitch contour.
whine() { # out freq len bends...
  local out=$1 f=$2 len=$3; shift 3
  bent "triangle $f" "$out" "$len" "$@"
  S "$out.bent.wav" "$out" equalizer 1100 1q +4 lowpass 2400 \
    fade q 0.04 "$len" "$(awk -v l="$len" 'BEGIN{print l*0.5}')"
}
# Filtered noise burst.
noise() { # out len colour filters...
  local out=$1 len=$2 col=$3; shift 3
  gen "$out.n.wav" "$len" "$col"
  S "$out.n.wav" "$out" gain -10 "$@"
}
# A loop: the tail past LEN is cross-faded into the head, so the end runs on into the start.
loopify() { # in out len xfade
  local in=$1 out=$2 len=$3 x=$4 d; d=$(dirname "$out")
  S "$in" "$d/head.wav" trim 0 "$x" fade t "$x"
  S "$in" "$d/tail.wav" trim "$len" "$x" fade t 0 "$x" "$x"
  S "$in" "$d/body.wav" trim "$x" "$(awk -v l="$len" -v x="$x" 'BEGIN{print l-x}')"
  S -m -v 1 "$d/head.wav" -v 1 "$d/tail.wav" "$d/seam.wav"
  S "$d/seam.wav" "$d/body.wav" "$out"
}
# Level: RMS to TARGET dBFS, but never a peak above -1 dBFS.
level() { # in out target
  local pk rms g
  read -r pk rms < <(sox "$1" -n stats 2>&1 | awk '/^Pk lev dB/{p=$4} /^RMS lev dB/{r=$4} END{print p, r}')
  g=$(awk -v p="$pk" -v r="$rms" -v t="$3" 'BEGIN{g=t-r; if (p+g>-1) g=-1-p; printf "%.2f", g}')
  S "$1" -b 16 "$2" gain "$g"
}

# --- recipes ------------------------------------------------------------------------------
# recipe NAME DIR: leaves DIR/out.wav and sets TARGET (RMS dBFS of the levelled sound).
recipe() {
  local n=$1 d=$2 t
  TARGET=-20
  if t=$(voice_text "$n"); then
    espeak-ng -v "$VOICE" -p 70 -s 140 -a 120 -w "$d/v.wav" "$t"
    # Trim espeak's leading/trailing silence, soften the sibilants, add a breath of room.
    S "$d/v.wav" -r $SR "$d/t.wav" gain -8 silence 1 0.005 0.1% reverse silence 1 0.005 0.1% reverse
    S "$d/t.wav" "$d/r.wav" pad 0.03 0.12 highpass 90 equalizer 6500 1q -4 lowpass 8000 reverb 12 50 30
    S "$d/r.wav" "$d/out.wav" fade q 0.01 "$(soxi -D "$d/r.wav")" 0.08
    TARGET=-17; return
  fi
  case "$n" in
  # puppy
  dog_a.mp3) bark "$d/out.wav" 600 0.16 0,400,0.03 0,-600,0.09 ;;
  dog_hi.mp3)
    bark "$d/a.wav" 580 0.15 0,300,0.03 0,-500,0.09
    bark "$d/b.wav" 680 0.17 0,400,0.03 0,-600,0.1
    at 0.24 "$d/b.wav" "$d/b2.wav"; mixw "$d/out.wav" "$d/a.wav" "$d/b2.wav" ;;
  dog_hello.mp3)
    bark "$d/a.wav" 600 0.13 0,300,0.03 0,-400,0.08
    whine "$d/b.wav" 620 0.55 0,700,0.18 0.04,-900,0.28
    at 0.2 "$d/b.wav" "$d/b2.wav"; mixw "$d/out.wav" "$d/a.wav" "$d/b2.wav" ;;
  dog_happy.mp3)
    bark "$d/a.wav" 700 0.1 0,300,0.02 0,-500,0.06
    bark "$d/b.wav" 780 0.1 0,300,0.02 0,-500,0.06
    bark "$d/c.wav" 880 0.14 0,400,0.03 0,-600,0.09
    at 0.17 "$d/b.wav" "$d/b2.wav"; at 0.34 "$d/c.wav" "$d/c2.wav"
    mixw "$d/out.wav" "$d/a.wav" "$d/b2.wav" "$d/c2.wav" ;;
  dog_smile.mp3)
    whine "$d/a.wav" 800 0.32 0,300,0.12 0.02,-200,0.14
    bark "$d/b.wav" 720 0.12 0,300,0.03 0,-500,0.07
    at 0.34 "$d/b.wav" "$d/b2.wav"; mixw "$d/out.wav" "$d/a.wav" "$d/b2.wav" ;;
  dog_well.mp3)
    whine "$d/a.wav" 760 0.42 0,200,0.1 0.02,-500,0.26
    bark "$d/b.wav" 640 0.14 0,300,0.03 0,-500,0.08
    at 0.46 "$d/b.wav" "$d/b2.wav"; mixw "$d/out.wav" "$d/a.wav" "$d/b2.wav" ;;
  dog_surprise.mp3) bark "$d/out.wav" 480 0.28 0,900,0.18 0.01,-200,0.06 ;;
  dog_malaise.mp3) whine "$d/out.wav" 900 0.6 0,150,0.1 0.02,-600,0.4 ;;
  dog_wryneck.mp3) whine "$d/out.wav" 620 0.5 0,-150,0.12 0.02,650,0.3 ;;
  dog_idle.mp3) # soft panting
    local i files=()
    for i in 0 1 2 3; do
      noise "$d/p$i.wav" 0.11 pinknoise highpass 600 equalizer 1300 1q +8 equalizer 2500 1q +5 lowpass 3500 \
        fade q 0.03 0.11 0.07
      at "$(awk -v i=$i 'BEGIN{print i*0.21}')" "$d/p$i.wav" "$d/q$i.wav"; files+=("$d/q$i.wav")
    done
    mixw "$d/out.wav" "${files[@]}"; TARGET=-24 ;;
  dog_eat.mp3) # three crunchy munches
    local i files=()
    for i in 0 1 2; do
      noise "$d/c$i.wav" 0.12 brownnoise synth whitenoise mix tremolo 45 90 lowpass 2200 highpass 200 \
        fade l 0.004 0.12 0.1
      at "$(awk -v i=$i 'BEGIN{print i*0.27}')" "$d/c$i.wav" "$d/q$i.wav"; files+=("$d/q$i.wav")
    done
    mixw "$d/out.wav" "${files[@]}" ;;
  drinking.mp3) # lapping
    local i files=()
    for i in 0 1 2 3 4 5; do
      gen "$d/l$i.wav" 0.06 sine 380-650 fade q 0.005 0.06 0.04
      noise "$d/n$i.wav" 0.05 pinknoise bandpass 1500 1q fade q 0.005 0.05 0.04
      mixw "$d/m$i.wav" "$d/l$i.wav" "$d/n$i.wav"
      at "$(awk -v i=$i 'BEGIN{print i*0.17}')" "$d/m$i.wav" "$d/q$i.wav"; files+=("$d/q$i.wav")
    done
    mixw "$d/out.wav" "${files[@]}"; TARGET=-22 ;;
  # buttons and interface
  Button_Click.mp3) gen "$d/out.wav" 0.07 sine 1500-850 fade l 0.002 0.07 0.06; TARGET=-22 ;;
  Tap_Button.mp3) gen "$d/out.wav" 0.09 triangle 900-1400 fade l 0.002 0.09 0.07; TARGET=-22 ;;
  "button 2.mp3")
    ping "$d/a.wav" 1046.5 0.25; ping "$d/b.wav" 1568 0.35
    at 0.1 "$d/b.wav" "$d/b2.wav"; mixw "$d/out.wav" "$d/a.wav" "$d/b2.wav" ;;
  button_press.mp3) gen "$d/out.wav" 0.12 sine 500-780 synth 0.12 sine mix 1000-1560 fade q 0.004 0.12 0.08; TARGET=-22 ;;
  Change_Sound.mp3)
    local f i=0 files=()
    for f in 1046.5 1318.5 1568 2093; do
      ping "$d/n$i.wav" "$f" 0.3
      at "$(awk -v i=$i 'BEGIN{print i*0.07}')" "$d/n$i.wav" "$d/q$i.wav"; files+=("$d/q$i.wav"); i=$((i+1))
    done
    mixw "$d/out.wav" "${files[@]}" ;;
  pop_up_open.mp3) gen "$d/out.wav" 0.2 sine 300-950 synth 0.2 sine mix 600-1900 fade q 0.01 0.2 0.06 ;;
  pop_up_close.mp3) gen "$d/out.wav" 0.2 sine 950-300 synth 0.2 sine mix 1900-600 fade q 0.01 0.2 0.08 ;;
  return_tool.mp3)
    noise "$d/a.wav" 0.3 pinknoise bandpass 1200 0.8q fade h 0.12 0.3 0.18
    gen "$d/b.wav" 0.3 sine 700-420 fade h 0.05 0.3 0.2 vol 0.4
    mixw "$d/out.wav" "$d/a.wav" "$d/b.wav"; TARGET=-24 ;;
  tool_began.mp3) gen "$d/out.wav" 0.1 sine 600-1050 synth 0.1 sine mix 1200-2100 fade q 0.004 0.1 0.05; TARGET=-22 ;;
  coloring_selected.mp3)
    gen "$d/a.wav" 0.12 triangle 1318-1760 fade l 0.003 0.12 0.1
    ping "$d/b.wav" 2637 0.2 0.5; at 0.05 "$d/b.wav" "$d/b2.wav"
    mixw "$d/out.wav" "$d/a.wav" "$d/b2.wav"; TARGET=-22 ;;
  star.wav)
    local f i=0 files=()
    for f in 1568 2093 2637; do
      ping "$d/n$i.wav" "$f" 0.35
      at "$(awk -v i=$i 'BEGIN{print i*0.08}')" "$d/n$i.wav" "$d/q$i.wav"; files+=("$d/q$i.wav"); i=$((i+1))
    done
    mixw "$d/out.wav" "${files[@]}" ;;
  shiny_02.mp3)
    local f i=0 files=()
    for f in 1568 2093 2637 3136 2349; do
      ping "$d/n$i.wav" "$f" 0.4 0.8
      at "$(awk -v i=$i 'BEGIN{print i*0.09}')" "$d/n$i.wav" "$d/q$i.wav"; files+=("$d/q$i.wav"); i=$((i+1))
    done
    mixw "$d/out.wav" "${files[@]}" ;;
  # tools and things
  tap.wav)
    ping "$d/a.wav" 880 0.14; ping "$d/b.wav" 2150 0.06 0.5
    noise "$d/c.wav" 0.01 whitenoise lowpass 4000 fade l 0 0.01 0.01
    mixw "$d/out.wav" "$d/a.wav" "$d/b.wav" "$d/c.wav"; TARGET=-21 ;;
  bubble_pop.mp3) gen "$d/out.wav" 0.07 sine 380-1500 fade l 0.002 0.07 0.05; TARGET=-22 ;;
  cotton_put.mp3) noise "$d/out.wav" 0.16 brownnoise lowpass 900 fade h 0.01 0.16 0.13; TARGET=-24 ;;
  drop3.mp3) gen "$d/out.wav" 0.12 sine 700-1900 fade l 0.002 0.12 0.11; TARGET=-22 ;;
  ad_heart_beat.mp3) # lub-dub at 75 beats a minute, two beats; silent at both ends, so it loops
    gen "$d/l.wav" 0.11 sine 75-48 synth 0.11 sine mix 150-96 fade q 0.004 0.11 0.09
    gen "$d/u.wav" 0.09 sine 65-45 synth 0.09 sine mix 130-90 fade q 0.004 0.09 0.07
    at 0.05 "$d/l.wav" "$d/l1.wav"; at 0.27 "$d/u.wav" "$d/u1.wav"
    at 0.85 "$d/l.wav" "$d/l2.wav"; at 1.07 "$d/u.wav" "$d/u2.wav"
    S -r $SR -c 1 -n -b 16 "$d/z.wav" trim 0 1.6
    mixw "$d/m.wav" "$d/z.wav" "$d/l1.wav" "$d/u1.wav" "$d/l2.wav" "$d/u2.wav"
    S "$d/m.wav" "$d/out.wav" lowpass 400; TARGET=-20 ;;
  ad_plaster.mp3)
    noise "$d/a.wav" 0.14 whitenoise tremolo 70 80 highpass 1500 lowpass 6000 fade q 0.01 0.14 0.05
    noise "$d/b.wav" 0.08 brownnoise lowpass 600 fade l 0.002 0.08 0.07
    at 0.2 "$d/b.wav" "$d/b2.wav"; mixw "$d/out.wav" "$d/a.wav" "$d/b2.wav"; TARGET=-23 ;;
  kill_1.mp3|kill_2.mp3|kill_3.mp3|kill_4.mp3) # whoosh, then a soft slap, and a different tail each
    local k=${n#kill_}; k=${k%.mp3}
    noise "$d/w.wav" 0.12 pinknoise bandpass $((700 + k * 150)) 0.7q fade h 0.1 0.12 0.02
    noise "$d/s.wav" 0.06 whitenoise synth brownnoise mix lowpass $((2200 + k * 200)) fade l 0.001 0.06 0.058
    at 0.12 "$d/s.wav" "$d/s2.wav"
    case $k in
      1) gen "$d/t.wav" 0.2 sine 1800-900 fade q 0.01 0.2 0.15 vol 0.3 ;;
      2) gen "$d/t.wav" 0.25 sine 1500-700 synth sine amod 18 fade q 0.01 0.25 0.2 vol 0.3 ;;
      3) ping "$d/t.wav" 660 0.3 0.35 ;;
      4) gen "$d/t.wav" 0.25 triangle 400-250 synth sine amod 12 fade q 0.01 0.25 0.2 vol 0.4 ;;
    esac
    at 0.16 "$d/t.wav" "$d/t2.wav"
    mixw "$d/out.wav" "$d/w.wav" "$d/s2.wav" "$d/t2.wav" ;;
  paint_sound.mp3) # soft brush strokes, loops
    noise "$d/a.wav" 2.5 pinknoise bandpass 1800 0.9q tremolo 2 70
    loopify "$d/a.wav" "$d/out.wav" 2.0 0.5; TARGET=-24 ;;
  spray.mp3) # gentle hiss, loops
    noise "$d/a.wav" 2.5 whitenoise highpass 2500 lowpass 8000 tremolo 1.5 15
    loopify "$d/a.wav" "$d/out.wav" 2.0 0.5; TARGET=-26 ;;
  dust_remover.mp3) # wiping scrub, loops
    noise "$d/a.wav" 2.5 pinknoise bandpass 1100 0.8q tremolo 4 75
    loopify "$d/a.wav" "$d/out.wav" 2.0 0.5; TARGET=-24 ;;
  poop_collected.mp3)
    gen "$d/a.wav" 0.16 sine 320-170 synth 0.16 sine mix 640-340 fade q 0.005 0.16 0.1
    gen "$d/b.wav" 0.07 sine 250-700 fade l 0.002 0.07 0.05; at 0.14 "$d/b.wav" "$d/b2.wav"
    mixw "$d/out.wav" "$d/a.wav" "$d/b2.wav" ;;
  poop_goes_dusbin.mp3)
    gen "$d/a.wav" 0.38 sine 1200-380 fade q 0.01 0.38 0.05
    noise "$d/b.wav" 0.12 brownnoise lowpass 500 fade l 0.002 0.12 0.11
    at 0.38 "$d/b.wav" "$d/b2.wav"; mixw "$d/out.wav" "$d/a.wav" "$d/b2.wav" ;;
  poop_trase.mp3) # dustbin lid clonk
    ping "$d/a.wav" 420 0.35; ping "$d/b.wav" 1130 0.25 0.5; ping "$d/c.wav" 2310 0.15 0.3
    noise "$d/e.wav" 0.08 brownnoise lowpass 400 fade l 0.002 0.08 0.07
    mixw "$d/out.wav" "$d/a.wav" "$d/b.wav" "$d/c.wav" "$d/e.wav" ;;
  "sound 809 (bottle_smash_02.wav).mp3") # the bowl knocked off: a bright, friendly clatter
    noise "$d/a.wav" 0.45 whitenoise lowpass 5000 highpass 400 fade l 0.002 0.45 0.44
    ping "$d/b.wav" 1210 0.5 0.6; ping "$d/c.wav" 1735 0.4 0.5; ping "$d/e.wav" 2650 0.35 0.4; ping "$d/f.wav" 3420 0.3 0.3
    at 0.05 "$d/c.wav" "$d/c2.wav"; at 0.09 "$d/e.wav" "$d/e2.wav"; at 0.13 "$d/f.wav" "$d/f2.wav"
    noise "$d/g.wav" 0.1 brownnoise lowpass 300 fade l 0.002 0.1 0.09
    mixw "$d/out.wav" "$d/a.wav" "$d/b.wav" "$d/c2.wav" "$d/e2.wav" "$d/f2.wav" "$d/g.wav" ;;
  Milk.mp3) # glugs while milk pours
    local i files=()
    noise "$d/p.wav" 0.7 pinknoise lowpass 900 highpass 150 fade h 0.05 0.7 0.2
    files+=("$d/p.wav")
    for i in 0 1 2; do
      gen "$d/g$i.wav" 0.08 sine $((200 + i * 30))-$((330 + i * 30)) fade q 0.005 0.08 0.05
      at "$(awk -v i=$i 'BEGIN{print 0.05+i*0.2}')" "$d/g$i.wav" "$d/q$i.wav"; files+=("$d/q$i.wav")
    done
    mixw "$d/out.wav" "${files[@]}" ;;
  pouring.mp3)
    noise "$d/a.wav" 1.6 pinknoise bandpass 800 1.2q tremolo 7 40 fade h 0.1 1.6 0.4
    noise "$d/b.wav" 1.6 brownnoise lowpass 500 fade h 0.1 1.6 0.4
    mixw "$d/out.wav" "$d/a.wav" "$d/b.wav"; TARGET=-22 ;;
  water_fill.mp3) # tap water filling a bowl: the note of the water rises as it fills
    noise "$d/a.wav" 2.2 pinknoise lowpass 2500 highpass 200 tremolo 9 35 fade h 0.1 2.2 0.5
    gen "$d/b.wav" 2.2 sine 320-720 synth sine amod 9 fade h 0.2 2.2 0.5 vol 0.5
    mixw "$d/out.wav" "$d/a.wav" "$d/b.wav"; TARGET=-22 ;;
  splash_on_water.mp3)
    noise "$d/a.wav" 0.5 whitenoise lowpass 3500 highpass 250 fade h 0.005 0.5 0.45
    gen "$d/b.wav" 0.16 sine 200-90 fade q 0.003 0.16 0.12
    mixw "$d/out.wav" "$d/a.wav" "$d/b.wav" ;;
  put_dog_food_in_bowl.mp3) # kibble rattling into a bowl
    local i files=() f
    for i in 0 1 2 3 4 5 6 7 8 9 10 11; do
      f=$(( 1900 + (i * 617) % 1500 ))
      ping "$d/k$i.wav" "$f" 0.04 0.7
      at "$(awk -v i=$i 'BEGIN{print i*0.055 + (i*37%11)*0.004}')" "$d/k$i.wav" "$d/q$i.wav"; files+=("$d/q$i.wav")
    done
    mixw "$d/out.wav" "${files[@]}"; TARGET=-23 ;;
  *) echo "no recipe for $n" >&2; return 1 ;;
  esac
}

one() { # outdir musicgen name
  local out=$1 music=$2 n=$3 d
  d=$(mktemp -d); trap 'rm -rf "$d"' RETURN
  if [ "$n" = mainbg.mp3 ]; then
    "$music" "$d/music.wav"
    lame --quiet -m m -b 128 "$d/music.wav" "$out/$n.part"
  else
    recipe "$n" "$d"
    level "$d/out.wav" "$d/level.wav" "$TARGET"
    case "$n" in
      *.wav) cp "$d/level.wav" "$out/$n.part" ;;
      *) lame --quiet -m m -b 96 "$d/level.wav" "$out/$n.part" ;;
    esac
  fi
  mv "$out/$n.part" "$out/$n"
}

if [ "${1:-}" = "--one" ]; then one "$2" "$3" "$4"; exit; fi
OUT=$1 MUSIC=$2
mkdir -p "$OUT"
printf '%s\0' "${ALL[@]}" | xargs -0 -n1 -P"$(nproc)" "$0" --one "$OUT" "$MUSIC"
