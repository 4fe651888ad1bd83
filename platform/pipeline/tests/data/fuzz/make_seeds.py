#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz harnesses: well-formed inputs of each kind and a
few refused ones, laid out as the library's README describes. Run it from any folder; it
writes beside itself."""
import json
import os
import struct
import uuid

HERE = os.path.dirname(os.path.abspath(__file__))


def write(corpus, name, data):
    folder = os.path.join(HERE, corpus)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def datagram(kind=1, subtypes=(1, 2, 4), name="server", host=""):
    server_id = uuid.UUID("0b7c53a4-3f0e-4c55-9d7e-1c2f3a4b5c6d").bytes
    body = struct.pack(">IBBH16sHHI", 0x4F564450, 1, kind, 0, server_id, 64200, 49681, 5)
    body += struct.pack(">B", len(subtypes)) + bytes(subtypes)
    name = name.encode("utf-8")
    body += struct.pack(">B", len(name)) + name
    host = host.encode("latin-1")
    body += struct.pack(">B", len(host)) + host
    return body


def control(message):
    body = message if isinstance(message, bytes) else json.dumps(message, separators=(",", ":")).encode()
    return struct.pack(">I", len(body)) + body


def frame_header(width, height, channels, bits, fourcc, codec, payload, metadata, sequence, timestamp, flags=0):
    return struct.pack(">IHHIIHH4sHHIIIQqQ", 0x4F564653, 1, 64, width, height, channels, bits, fourcc, codec, flags,
                       payload, metadata, 0, sequence, timestamp, 0)


def raw_frame(width, height, channels, bits, sequence, metadata=b""):
    payload = bytes((i * 131 + sequence) & 0xFF for i in range(width * height * channels * bits // 8))
    fourcc = b"MONO" if channels == 1 else b"RGB2"
    return frame_header(width, height, channels, bits, fourcc, 0, len(payload), len(metadata), sequence,
                        sequence * 40000) + payload + metadata


write("discovery", "announce", datagram())
write("discovery", "announce-host", datagram(host="127.0.0.1"))
write("discovery", "announce-ipv6", datagram(host="fd00::1234"))
write("discovery", "goodbye", datagram(kind=2))
write("discovery", "no-subtypes-no-name", datagram(subtypes=(), name=""))
write("discovery", "utf8-name", datagram(name="Mikroskop-Bühne"))
write("discovery", "truncated", datagram()[:30])
write("discovery", "wrong-magic", b"XXXX" + datagram()[4:])

heartbeat = {"ver": 1, "kind": "heartbeat"}
request = {"ver": 1, "kind": "request", "id": 7, "op": "setNodeParameter",
           "values": {"node_id": {"t": 10, "v": "{7729dc13-a601-4364-8ec9-d20be07f5ac8}"},
                      "value": {"t": 21, "v": [1920, 1080]},
                      "list": {"t": 9, "v": [{"t": 2, "v": 1}, {"t": 6, "v": "nan"}, {"t": 4, "v": "123456789012345"}]},
                      "json": {"t": 46, "v": {"node_id": "{x}", "command": {"cmd": "play"}}}}}
reply = {"ver": 1, "kind": "reply", "id": 7,
         "status": {"cat": 3, "code": 0, "msg": "Cannot interpret json", "src": "ZuQuilve::setControlData",
                    "cause": {"cat": 3, "code": 0, "msg": "Unnknown command", "src": "ZuQuilve::executeCommand"}}}
notification = {"ver": 1, "kind": "notification", "op": "paramChanged",
                "values": {"204": {"t": 9, "v": [{"t": 2, "v": 100}, {"t": 2, "v": -50}]},
                           "when": {"t": 16, "v": "2024-02-29T23:59:58.123Z"},
                           "blob": {"t": 12, "v": "AP8Q"}, "sizes": {"t": 11, "v": ["a", "b"]}}}
write("control", "heartbeat", control(heartbeat))
write("control", "request", control(request))
write("control", "reply", control(reply))
write("control", "notification", control(notification))
write("control", "back-to-back", control(request) + control(heartbeat) + control(notification))
write("control", "deep", control(b'{"ver":1,"kind":"request","id":1,"op":"x","values":{"a":{"t":47,"v":' + b"[" * 40 + b"]" * 40 + b"}}}"))
write("control", "oversized-length", b"\x00\x10\x00\x01{}")
write("control", "not-json", control(b"hello"))
# A notification carries no id; one it has anyway is ignored, so the message reads back the same.
write("control", "notification-with-id", control(dict(notification, id=7)))

write("frame", "raw-rgb8", raw_frame(7, 5, 3, 8, 1, b"metadata"))
write("frame", "raw-mono16", raw_frame(4, 3, 1, 16, 1))
write("frame", "two-frames", raw_frame(2, 2, 4, 8, 1) + raw_frame(3, 1, 3, 8, 2, b"m"))
write("frame", "no-image", frame_header(0, 0, 0, 0, b"\0\0\0\0", 0, 0, 4, 1, 0) + b"meta")
jpeg = b"\xff\xd8\xff\xe0 pretend jpeg \xff\xd9"
write("frame", "jpeg", frame_header(16, 16, 3, 8, b"RGB2", 1, len(jpeg), 0, 1, 0) + jpeg)
write("frame", "absurd-dimensions", frame_header(1 << 30, 1 << 30, 4, 16, b"RGBA", 0, 0xFFFFFFFF, 0, 1, 0))
write("frame", "sequence-back", raw_frame(1, 1, 1, 8, 5) + raw_frame(1, 1, 1, 8, 4))
write("frame", "kept-still", frame_header(2, 1, 1, 8, b"MONO", 0, 2, 0, 1, 0, flags=1) + b"\x10\x20")


def media(params, version=1):
    return json.dumps({"ver": version, "params": params}, separators=(",", ":")).encode()


live = {"43": {"t": 2, "v": 51}, "27": {"t": 21, "v": [1920, 1080]}, "37": {"t": 38, "v": 29.97},
        "36": {"t": 4, "v": "0"}, "30": {"fourcc": 0x32424752}, "20": {"t": 6, "v": 2.2},
        "26": {"t": 22, "v": [-1, -1]}}
still = {"43": {"t": 2, "v": 0}, "40": {"t": 10, "v": "Quilve camera snapshot"},
         "4": {"t": 16, "v": "2024-02-29T23:59:58.123Z"}, "55": {"t": 11, "v": ["x", "t"]},
         "57": {"t": 9, "v": [{"t": 2, "v": 1}, {"t": 2, "v": 0}]},
         "23": {"transform": [1, 0, 0, 0, 1, 0, 5, 6, 1]}}
write("media", "live", media(live))
write("media", "still", media(still))
write("media", "empty", media({}))
write("media", "wrong-version", media(live, 2))
write("media", "bad-number", media({"043": {"t": 2, "v": 1}}))
write("media", "deep", b'{"ver":1,"params":{"1":{"t":9,"v":' + b"[" * 30 + b"]" * 30 + b"}}}")
