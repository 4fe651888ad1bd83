#!/usr/bin/env python3
"""Writes the seed corpus of the report template harness beside itself (template/): templates
with every block type as the editor writes them, the forms other writers may use, and a few the
loader refuses. Run it from any folder."""
import base64
import json
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xFFFFFFFF)


def png(width, height, rows):
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(b''.join(b'\0' + row for row in rows))) + chunk(b'IEND', b''))


PICTURE = base64.b64encode(png(2, 2, [b'\xff\0\0\0\xff\0', b'\0\0\xff\xff\xff\xff'])).decode('ascii')
# A picture whose header claims 26000 x 26000 pixels.
CLAIMING = base64.b64encode(png(26000, 26000, [])).decode('ascii')

SECTIONS = {
    'config': {'pageWidth': 952, 'marginWidth': 0.11999999731779099},
    'header': {'text': '<p>{date} <b>Report</b></p>', 'enabled': True},
    'footer': {'text': '<p>Footer</p>', 'enabled': False},
    'pageNumbering': {'text': '', 'enabled': True},
}

EVERY_BLOCK = [
    {'name': 'Text Document', 'config': {'text': '<h1>Title</h1><p>Notes &amp; <i>more</i></p>'}},
    {'name': 'Camera Image View', 'config': {'alignment': '132', 'widthPercent': '75', 'renderMeasurements': True,
                                            'rotationAngles': '90'}},
    {'name': 'Image View', 'config': {'imgPath': '/none.png', 'alignment': '1', 'widthPercent': '50',
                                      'rotationAngles': '0', 'imgData': PICTURE}},
    {'name': 'Measurement table', 'config': {'theme': 'Dark', 'alignment': 132, 'widthPercent': 75,
                                             'columns': 'Object Name;Object Type;Value Name;Value',
                                             'orderColumn': 'Value', 'orderAscending': True}},
    {'name': 'Statistics Table', 'config': {'theme': 'Light', 'alignment': 4, 'groupBy': 1, 'widthPercent': 75,
                                            'columns': '3 Sigma;6 Sigma;Average;Max;Min;Sigma'}},
    {'name': 'Counters', 'config': {'theme': 'Dark', 'alignment': 132, 'widthPercent': 75}},
    {'name': 'MinMedMaxBox', 'config': {'theme': 'Dark', 'alignment': 132, 'groupBy': 0, 'widthPercent': 60}},
    {'name': 'Trend', 'config': {'theme': 'Light', 'alignment': 2, 'groupBy': 1, 'widthPercent': 100}},
]


def write(name, data):
    folder = os.path.join(HERE, 'template')
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), 'wb') as f:
        f.write(data if isinstance(data, bytes) else json.dumps(data, indent=4).encode('utf-8'))


def template(nodes):
    return dict(SECTIONS, nodes=nodes)


def main():
    write('every-block', template(EVERY_BLOCK))
    write('numbers-in-the-other-form', template([
        {'name': 'Counters', 'config': {'theme': 'Dark', 'alignment': '132', 'widthPercent': '100'}},
        {'name': 'Image View', 'config': {'imgPath': '', 'alignment': 2, 'widthPercent': 40, 'rotationAngles': 180}}]))
    write('a-picture-claiming-26000', template([
        {'name': 'Image View', 'config': {'imgPath': '', 'alignment': '132', 'widthPercent': '75', 'imgData': CLAIMING}}]))
    write('unknown-and-nameless-nodes', template([{'name': 'Measurements Table', 'config': {}}, {'config': {}}, 7]))
    write('a-width-no-number', template([{'name': 'Trend', 'config': {'theme': 'Dark', 'alignment': 132,
                                                                       'groupBy': 1, 'widthPercent': 'wide'}}]))
    write('no-nodes', SECTIONS)
    write('root-an-array', [SECTIONS])
    write('nested-1100', b'{"nodes": ' + b'[' * 1100 + b']' * 1100 + b'}')
    write('not-json', b'{"config": {"pageWidth": 952,')


if __name__ == '__main__':
    main()
