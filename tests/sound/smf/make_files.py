# Writes MIDI files of format 0 and 1 with mido, then prints every event mido reads back from
# them, one line each, for the reader under test to match:
#   C <file> <track> <absolute time> <status> <data1> [<data2>]   channel message
#   M <file> <track> <absolute time> <type> <data bytes in hex>     meta event
import sys

import mido

folder = sys.argv[1]


def notes(channel, start_key, count, step):
    msgs = []
    for i in range(count):
        # Several messages of one status in a row: mido writes them with running status.
        msgs.append(mido.Message('note_on', channel=channel, note=start_key + i, velocity=60 + i, time=0 if i == 0 else step))
    for i in range(count):
        msgs.append(mido.Message('note_on', channel=channel, note=start_key + i, velocity=0, time=step * 200 if i == 0 else 0))
    return msgs


def format0():
    f = mido.MidiFile(type=0, ticks_per_beat=96)
    t = mido.MidiTrack()
    t.append(mido.MetaMessage('set_tempo', tempo=600000, time=0))
    t.append(mido.MetaMessage('time_signature', numerator=6, denominator=8, time=0))
    t.append(mido.MetaMessage('text', text='Intro', time=0))
    t.append(mido.Message('program_change', channel=0, program=30, time=0))
    t.append(mido.Message('program_change', channel=9, program=0, time=0))
    t.extend(notes(0, 40, 4, 48))
    t.append(mido.Message('sysex', data=[0x7E, 0x7F, 0x09, 0x01], time=17))
    t.append(mido.Message('note_on', channel=9, note=36, velocity=100, time=0))
    t.append(mido.Message('note_off', channel=9, note=36, velocity=64, time=5000))
    t.append(mido.Message('pitchwheel', channel=2, pitch=-8192, time=20000))
    t.append(mido.Message('pitchwheel', channel=2, pitch=8191, time=3))
    t.append(mido.Message('sysex', data=list(range(100)), time=1))
    t.append(mido.Message('control_change', channel=2, control=7, value=90, time=0))
    t.append(mido.Message('control_change', channel=2, control=10, value=0, time=0))
    t.append(mido.Message('aftertouch', channel=3, value=44, time=2000000))
    t.append(mido.Message('polytouch', channel=3, note=70, value=12, time=0))
    t.append(mido.MetaMessage('set_tempo', tempo=400000, time=9))
    f.tracks.append(t)
    f.save(folder + '/format0.mid')


def format1():
    f = mido.MidiFile(type=1, ticks_per_beat=480)
    conductor = mido.MidiTrack()
    conductor.append(mido.MetaMessage('track_name', name='Title', time=0))
    conductor.append(mido.MetaMessage('set_tempo', tempo=500000, time=0))
    conductor.append(mido.MetaMessage('time_signature', numerator=4, denominator=4, time=0))
    conductor.append(mido.MetaMessage('time_signature', numerator=3, denominator=4, time=7680))
    conductor.append(mido.MetaMessage('key_signature', key='A', time=0))
    f.tracks.append(conductor)
    for n in range(3):
        t = mido.MidiTrack()
        t.append(mido.MetaMessage('track_name', name='Track %d' % n, time=0))
        t.append(mido.Message('sysex', data=[0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0x00], time=0))
        t.append(mido.Message('control_change', channel=n, control=101, value=0, time=0))
        t.append(mido.Message('control_change', channel=n, control=100, value=0, time=0))
        t.append(mido.Message('control_change', channel=n, control=6, value=12, time=0))
        t.extend(notes(n, 50 + n, 3 + n, 120 * (n + 1)))
        t.append(mido.Message('note_off', channel=n, note=50, velocity=80, time=16384))
        f.tracks.append(t)
    f.save(folder + '/format1.mid')


def vlq(data, i):
    v = 0
    while True:
        b = data[i]
        i += 1
        v = (v << 7) | (b & 0x7F)
        if not b & 0x80:
            return v, i


def dump(name):
    f = mido.MidiFile(folder + '/' + name)
    print('H', name, f.type, len(f.tracks), f.ticks_per_beat)
    for n, track in enumerate(f.tracks):
        now = 0
        for msg in track:
            now += msg.time
            b = msg.bytes()
            if msg.is_meta:
                if msg.type == 'end_of_track':
                    continue
                length, start = vlq(b, 2)
                print('M', name, n, now, b[1], bytes(b[start:start + length]).hex() or '-')
            elif msg.type != 'sysex':
                print('C', name, n, now, *b)


format0()
format1()
dump('format0.mid')
dump('format1.mid')
