#!/usr/bin/env python3
# make_seeds.py LOOKUP_CORPUS_DIR CORPUS_DIR
# The web exports fuzzer's seeds: each of the lookup fuzzer's databases, then a script that
# presses, chooses, keys, switches and finds, with indexes out of range among them.
# Run by hand after a change to the script's form: python3 make_seeds.py ../../lookup/fuzz/corpus corpus
import os
import struct
import sys

source, target = sys.argv[1], sys.argv[2]
os.makedirs(target, exist_ok=True)


def i32(v):
    return struct.pack('<i', v)


def text(s):
    b = s.encode('utf-8')
    return struct.pack('<H', len(b)) + b


script = b''.join([
    b'\x00' + i32(7), b'\x01' + i32(8), b'\x00' + i32(6), b'\x01' + i32(20),
    b'\x03' + i32(7) + i32(1), b'\x04' + i32(6) + i32(4), b'\x04' + i32(7) + i32(1),
    b'\x05', b'\x00' + i32(10), b'\x01' + i32(46), b'\x05',
    b'\x06' + text('kt31'), b'\x07' + text('kt3102l(i)'), b'\x07' + text('\ufeffkt502b'),
    b'\x07' + text('kt502\x00b'), b'\x08', b'\x09',
    b'\x00' + i32(100), b'\x02' + i32(100), b'\x01' + i32(-1), b'\x03' + i32(6) + i32(99),
    b'\x0a', b'\x07' + text('k' * 300),
])
for name in sorted(os.listdir(source)):
    with open(os.path.join(source, name), 'rb') as f:
        database = f.read()
    if len(database) > 0xFFFF:
        continue
    with open(os.path.join(target, os.path.splitext(name)[0] + '.seed'), 'wb') as f:
        f.write(struct.pack('<H', len(database)) + database + script)
