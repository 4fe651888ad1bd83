#!/usr/bin/env python3
"""Writes the kernel library's test files beside itself: the still whose XMP packet nests too
deeply (deep-xmp.png), the stills whose packets are too long or too wide (long-xmp.png,
wide-xmp.png, and long-xmp.tif.qz and wide-xmp.tif.qz, compressed as qCompress does), stills
whose record is compressed (compressed-record.png, record-after-long-comment.png,
record-after-many-comments.png), stills with a photo editor's packet (editor-xmp.png,
editor-xmp.jpg, editor-xmp-after-long-comment.png), and the seed corpora of the fuzz harnesses (fuzz/still, fuzz/profile).
Run it from any folder."""
import base64
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

# A media record as the kernel exports it: an 8 x 6 still calibrated at 0.5 um per pixel.
CALIBRATED_PACKET = (
    '<?xpacket begin="\ufeff" id="W5M0MpCehiHzreSzNTczkc9d"?>\n'
    '<x:xmpmeta xmlns:x="adobe:ns:meta/"><rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">'
    '<rdf:Description xmlns:zum="http://ns.orvanta.invalid/corvel/media/1.0/" rdf:about="">'
    '<zum:MediaId>26136690-0660-4b6a-87bb-c6d3d691d08d</zum:MediaId><zum:Parameters><rdf:Bag>'
    '<rdf:li rdf:parseType="Resource"><zum:id>20</zum:id><zum:type>double</zum:type><zum:value>1</zum:value></rdf:li>'
    '<rdf:li rdf:parseType="Resource"><zum:id>26</zum:id><zum:type>sizef</zum:type><zum:value>0.5 0.5</zum:value></rdf:li>'
    '<rdf:li rdf:parseType="Resource"><zum:id>27</zum:id><zum:type>size</zum:type><zum:value>8 6</zum:value></rdf:li>'
    '<rdf:li rdf:parseType="Resource"><zum:id>43</zum:id><zum:type>int</zum:type><zum:value>0</zum:value></rdf:li>'
    '</rdf:Bag></zum:Parameters>'
    '<zum:CustomData rdf:parseType="Literal" xmlns:zum="http://ns.orvanta.invalid/corvel/media/1.0/">{custom}'
    '</zum:CustomData></rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end="w"?>')

FOREIGN_PACKET = (
    '<?xpacket begin="\ufeff" id="W5M0MpCehiHzreSzNTczkc9d"?>'
    '<x:xmpmeta xmlns:x="adobe:ns:meta/"><rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">'
    '<rdf:Description rdf:about="" xmlns:dc="http://purl.org/dc/elements/1.1/"><dc:creator><rdf:Seq>'
    '<rdf:li>Another program</rdf:li></rdf:Seq></dc:creator></rdf:Description></rdf:RDF></x:xmpmeta>'
    '<?xpacket end="w"?>')

# A 4 x 3 colour JPEG.
JPEG = base64.b64decode(
    '/9j/2wBDAAMCAgMCAgMDAwMEAwMEBQgFBQQEBQoHBwYIDAoMDAsKCwsNDhIQDQ4RDgsLEBYQERMUFRUVDA8XGBYUGBIUFRT/2wBDAQMEBAUE'
    'BQkFBQkUDQsNFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBT/wAARCAADAAQDAREAAhEBAxEB/8QA'
    'HwAAAQUBAQEBAQEAAAAAAAAAAAECAwQFBgcICQoL/8QAtRAAAgEDAwIEAwUFBAQAAAF9AQIDAAQRBRIhMUEGE1FhByJxFDKBkaEII0KxwRVS'
    '0fAkM2JyggkKFhcYGRolJicoKSo0NTY3ODk6Q0RFRkdISUpTVFVWV1hZWmNkZWZnaGlqc3R1dnd4eXqDhIWGh4iJipKTlJWWl5iZmqKjpKWm'
    'p6ipqrKztLW2t7i5usLDxMXGx8jJytLT1NXW19jZ2uHi4+Tl5ufo6erx8vP09fb3+Pn6/8QAHwEAAwEBAQEBAQEBAQAAAAAAAAECAwQFBgcI'
    'CQoL/8QAtREAAgECBAQDBAcFBAQAAQJ3AAECAxEEBSExBhJBUQdhcRMiMoEIFEKRobHBCSMzUvAVYnLRChYkNOEl8RcYGRomJygpKjU2Nzg5'
    'OkNERUZHSElKU1RVVldYWVpjZGVmZ2hpanN0dXZ3eHl6goOEhYaHiImKkpOUlZaXmJmaoqOkpaanqKmqsrO0tba3uLm6wsPExcbHyMnK0tPU'
    '1dbX2Nna4uPk5ebn6Onq8vP09fb3+Pn6/9oADAMBAAIRAxEAPwCx8PvhF4O/4Ri2/wCKfs/++T6D3rPMs6zH6zL98zo4I4hzX+xKX+0S/qx/'
    '/9k=')


# The namespaces of a photo editor's packet, one its own; the properties it writes in compact
# form, each an attribute of the one rdf:Description.
EDITOR_NAMESPACES = [
    ('xmp', 'http://ns.adobe.com/xap/1.0/'), ('xmpMM', 'http://ns.adobe.com/xap/1.0/mm/'),
    ('xmpRights', 'http://ns.adobe.com/xap/1.0/rights/'), ('tiff', 'http://ns.adobe.com/tiff/1.0/'),
    ('exif', 'http://ns.adobe.com/exif/1.0/'), ('exifEX', 'http://cipa.jp/exif/1.0/'),
    ('aux', 'http://ns.adobe.com/exif/1.0/aux/'), ('Iptc4xmpCore', 'http://iptc.org/std/Iptc4xmpCore/1.0/xmlns/'),
    ('dev', 'http://ns.editor.invalid/develop/1.0/')]
EDITOR_PROPERTIES = {
    'xmp': ['CreatorTool', 'CreateDate', 'ModifyDate', 'MetadataDate', 'Rating', 'Label'],
    'xmpMM': ['DocumentID', 'OriginalDocumentID', 'InstanceID', 'PreservedFileName'],
    'xmpRights': ['Marked', 'WebStatement'],
    'tiff': ['ImageWidth', 'ImageLength', 'Compression', 'PhotometricInterpretation', 'Orientation',
             'SamplesPerPixel', 'PlanarConfiguration', 'XResolution', 'YResolution', 'ResolutionUnit', 'Make',
             'Model'],
    'exif': ['ExifVersion', 'ExposureTime', 'ShutterSpeedValue', 'FNumber', 'ApertureValue', 'ExposureProgram',
             'DateTimeOriginal', 'DateTimeDigitized', 'BrightnessValue', 'ExposureBiasValue', 'MaxApertureValue',
             'SubjectDistance', 'MeteringMode', 'LightSource', 'FocalLength', 'FocalPlaneXResolution',
             'FocalPlaneYResolution', 'FocalPlaneResolutionUnit', 'SensingMethod', 'FileSource', 'SceneType',
             'CustomRendered', 'ExposureMode', 'WhiteBalance', 'DigitalZoomRatio', 'FocalLengthIn35mmFilm',
             'SceneCaptureType', 'GainControl', 'Contrast', 'Saturation', 'Sharpness', 'SubjectDistanceRange',
             'PixelXDimension', 'PixelYDimension', 'ColorSpace'],
    'exifEX': ['LensMake', 'LensModel', 'BodySerialNumber', 'PhotographicSensitivity', 'SensitivityType',
               'RecommendedExposureIndex', 'CameraOwnerName', 'LensSerialNumber'],
    'aux': ['SerialNumber', 'LensInfo', 'Lens', 'LensID', 'ImageNumber', 'FlashCompensation', 'Firmware',
            'ApproximateFocusDistance'],
    'Iptc4xmpCore': ['Location', 'CountryCode', 'IntellectualGenre'],
}


def editor_packet(attributes=300):
    """An XMP packet as photo editors write it: every property an attribute of one rdf:Description,
    in 9 namespaces, its develop settings the most (300 attributes, about 9 KB)."""
    names = ['xmlns:%s="%s"' % namespace for namespace in EDITOR_NAMESPACES] + ['rdf:about=""']
    for prefix, properties in EDITOR_PROPERTIES.items():
        names += ['%s:%s="%d"' % (prefix, name, index * 7 % 100) for index, name in enumerate(properties)]
    tones = ['Exposure', 'Contrast', 'Highlights', 'Shadows', 'Whites', 'Blacks', 'Texture', 'Clarity', 'Dehaze',
             'Vibrance', 'Saturation', 'Temperature', 'Tint', 'SharpenAmount', 'SharpenRadius', 'SharpenDetail',
             'SharpenMasking', 'LuminanceNoise', 'ColorNoise', 'ColorNoiseDetail', 'GrainAmount', 'GrainSize',
             'GrainRoughness', 'VignetteAmount', 'VignetteMidpoint', 'VignetteFeather', 'VignetteRoundness']
    colours = ['Red', 'Orange', 'Yellow', 'Green', 'Aqua', 'Blue', 'Purple', 'Magenta']
    develop = tones + ['%s%s' % (kind, colour) for kind in ('Hue', 'Saturation', 'Luminance') for colour in colours]
    develop += ['%s%s' % (zone, kind) for zone in ('Shadow', 'Midtone', 'Highlight', 'Global')
                for kind in ('Hue', 'Saturation', 'Luminance')]
    index = 0
    while len(names) < attributes:
        name = develop[index] if index < len(develop) else 'Mask%dSetting%d' % (index // 12, index % 12)
        names.append('dev:%s="%+.2f"' % (name, (index * 37 % 200 - 100) / 100.0))
        index += 1
    return ('<?xpacket begin="\ufeff" id="W5M0MpCehiHzreSzNTczkc9d"?>\n'
            '<x:xmpmeta xmlns:x="adobe:ns:meta/">\n <rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">\n'
            '  <rdf:Description\n    ' + '\n    '.join(names[:attributes]) + '/>\n'
            ' </rdf:RDF>\n</x:xmpmeta>\n<?xpacket end="w"?>')


def jpeg_with_packet(packet):
    """The JPEG with the packet in its APP1 segment, where XMP stands in a JPEG."""
    segment = b'http://ns.adobe.com/xap/1.0/\0' + packet.encode('utf-8')
    return JPEG[:2] + b'\xff\xe1' + struct.pack('>H', len(segment) + 2) + segment + JPEG[2:]


def comments_then_record(comments):
    """A PNG whose compressed comments, each of 2 MB inflated, come before its compressed record:
    counting them would inflate each beyond the text a file may hold."""
    comment = chunk(b'zTXt', b'Comment\0\0' + zlib.compress(b' ' * (2 << 20), 9))
    return png(8, 6, 2, colour_rows(8, 6),
               extra=comment * comments + xmp_chunk(CALIBRATED_PACKET.format(custom=''), True))


def jpeg_with_comments(comments, before_scan=True, apart=False):
    """The JPEG with that many comments of one byte, after its start of image or before its end;
    apart, each followed by a restart marker, which stands alone, so that no two of them touch."""
    comment = b'\xff\xfe\x00\x03x' + (b'\xff\xd0' if apart else b'')
    if before_scan:
        return JPEG[:2] + comment * comments + JPEG[2:]
    return JPEG[:-2] + comment * comments + JPEG[-2:]


def empty_text_chunks(chunks, kind=b'zTXt', text=b'Comment\0\0'):
    """A PNG with that many empty text chunks (compressed comments), each a chunk of its own."""
    return png(4, 3, 2, colour_rows(4, 3), extra=chunk(kind, text) * chunks)


def jpeg_scans(scans):
    """The JPEG with its one scan sent that many times."""
    scan = JPEG.index(b'\xff\xda')
    return JPEG[:scan] + JPEG[scan:-2] * scans + JPEG[-2:]


def exif_with_thumbnail(thumbnail):
    """An EXIF block whose second directory (IFD1) gives the thumbnail as JPEG data."""
    thumbnail_directory = 8 + 2 + 12 + 4
    thumbnail_at = thumbnail_directory + 2 + 3 * 12 + 4
    return (b'Exif\0\0II*\0' + struct.pack('<IH', 8, 1) + struct.pack('<HHII', 0x112, 3, 1, 1)
            + struct.pack('<IH', thumbnail_directory, 3) + struct.pack('<HHII', 0x103, 3, 1, 6)
            + struct.pack('<HHII', 0x201, 4, 1, thumbnail_at) + struct.pack('<HHII', 0x202, 4, 1, len(thumbnail))
            + struct.pack('<I', 0) + thumbnail)


def photoshop_thumbnail(jpeg, side):
    """Photoshop's image resources with the thumbnail resource (1036): a header, then JPEG data."""
    row = (side * 24 + 31) // 32 * 4
    data = struct.pack('>IIIIIIHH', 1, side, side, row, row * side, len(jpeg), 24, 1) + jpeg
    resource = b'8BIM' + struct.pack('>H', 0x040C) + b'\0\0' + struct.pack('>I', len(data)) + data
    return resource + (b'\0' if len(resource) % 2 else b'')


def grey_tiff_with(extra, data):
    """A 2 x 2 grey uncompressed TIFF with further entries; an entry's value 0 stands for where the
    data given lies, after the pixels."""
    count = 8 + len(extra)
    pixels_at = 8 + 2 + 12 * count + 4
    entries = [(256, 3, 1, 2), (257, 3, 1, 2), (258, 3, 1, 8), (259, 3, 1, 1), (262, 3, 1, 1), (273, 4, 1, pixels_at),
               (277, 3, 1, 1), (279, 4, 1, 4)] + [(tag, kind, number, value or pixels_at + 4)
                                                  for tag, kind, number, value in extra]
    directory = struct.pack('<H', count)
    for tag, kind, number, value in sorted(entries):
        packed = struct.pack('<HH', value, 0) if kind == 3 and number == 1 else struct.pack('<I', value)
        directory += struct.pack('<HHI', tag, kind, number) + packed
    return b'II*\0' + struct.pack('<I', 8) + directory + struct.pack('<I', 0) + b'\x80' * 4 + data


def animation_with_comments(frames):
    """An animated PNG: its still image, then that many frames, each with a comment."""
    frame = chunk(b'fcTL', bytes(26)) + chunk(b'fdAT', bytes(4) + zlib.compress(b'\0' * 13)) + chunk(b'tEXt', b'c\0x')
    data = png(4, 3, 2, colour_rows(4, 3), extra=chunk(b'acTL', struct.pack('>II', frames + 1, 0)))
    return data[:-12] + frame * frames + data[-12:]


def editor_packet_after_long_comment():
    """A PNG whose comment of 1 MB, compressed, comes before a photo editor's packet: the
    comment takes all the text a PNG may hold besides the packet, which has a bound of its own."""
    comment = chunk(b'zTXt', b'Comment\0\0' + zlib.compress(b' ' * (1 << 20), 9))
    return png(8, 6, 2, colour_rows(8, 6), extra=comment + xmp_chunk(editor_packet(), False))


def nested(depth):
    return '<d>' * depth + '</d>' * depth


def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xFFFFFFFF)


def png(width, height, colour_type, rows, bit_depth=8, extra=b'', palette=None, transparency=None):
    """A PNG of the given raw rows (without their filter bytes)."""
    data = b'\x89PNG\r\n\x1a\n'
    data += chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, bit_depth, colour_type, 0, 0, 0))
    if palette:
        data += chunk(b'PLTE', palette)
    if transparency:
        data += chunk(b'tRNS', transparency)
    data += extra
    data += chunk(b'IDAT', zlib.compress(b''.join(b'\0' + row for row in rows)))
    return data + chunk(b'IEND', b'')


def xmp_chunk(packet, compressed):
    text = packet.encode('utf-8')
    if compressed:
        text = zlib.compress(text, 9)
    return chunk(b'iTXt', b'XML:com.adobe.xmp\0' + bytes([1 if compressed else 0, 0]) + b'\0\0' + text)


def colour_rows(width, height):
    return [b''.join(bytes((x * 30 % 256, y * 40 % 256, 128)) for x in range(width)) for y in range(height)]


def bmp(width, height):
    row = b''.join(bytes((255, x * 60 % 256, 0)) for x in range(width))
    row += b'\0' * ((4 - len(row) % 4) % 4)
    pixels = row * height
    header = struct.pack('<2sIHHI', b'BM', 54 + len(pixels), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return header + info + pixels


def tiff(width, height, xmp=b''):
    """An uncompressed colour TIFF: the directory, the bits per sample, the strip, the resolution
    and, when given, the XMP packet (tag 700)."""
    pixels = b''.join(bytes((x * 50 % 256, 100, y * 90 % 256)) for y in range(height) for x in range(width))
    count = 13 if xmp else 12
    after_directory = 8 + 2 + 12 * count + 4
    bits_at = after_directory
    strip_at = bits_at + 6
    resolution_at = strip_at + len(pixels)
    xmp_at = resolution_at + 8
    entries = [(256, 3, 1, width), (257, 3, 1, height), (258, 3, 3, bits_at), (259, 3, 1, 1), (262, 3, 1, 2),
               (273, 4, 1, strip_at), (277, 3, 1, 3), (278, 3, 1, height), (279, 4, 1, len(pixels)),
               (282, 5, 1, resolution_at), (283, 5, 1, resolution_at), (296, 3, 1, 2)]
    if xmp:
        entries.append((700, 1, len(xmp), xmp_at))
    data = b'II*\0' + struct.pack('<I', 8) + struct.pack('<H', count)
    for tag, kind, number, value in entries:
        packed = struct.pack('<HH', value, 0) if kind == 3 and number == 1 else struct.pack('<I', value)
        data += struct.pack('<HHI', tag, kind, number) + packed
    data += struct.pack('<I', 0) + struct.pack('<HHH', 8, 8, 8) + pixels + struct.pack('<II', 72, 1)
    return data + xmp


def wide(elements):
    """A calibrated record whose custom data holds that many empty elements side by side."""
    return CALIBRATED_PACKET.format(custom='<a/>' * elements).encode('utf-8')


def qt_compressed(data):
    """As qCompress writes it: the length, big-endian, before the zlib stream. Tests inflate
    these files, which would take megabytes as they are."""
    return struct.pack('>I', len(data)) + zlib.compress(data, 9)


def write(relative, data):
    path = os.path.join(HERE, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(data)


def main():
    # The crasher: 30,000 elements nested in the custom data of a calibrated record, the packet
    # compressed in the PNG so that the file stays small.
    write('deep-xmp.png', png(8, 6, 2, colour_rows(8, 6),
                              extra=xmp_chunk(CALIBRATED_PACKET.format(custom=nested(30000)), True)))

    # Packets too long to take: 1,990,000 elements in a PNG of 8 KB, the packet compressed (the
    # PNG decoder inflates a chunk up to 8,000,000 bytes), and 8,400,000 in a TIFF of 32 MB.
    # Packets that a packet's length allows but too wide: 250,000 elements, 1 MB, compressed in
    # a PNG and as they stand in a TIFF.
    write('long-xmp.png', png(8, 6, 2, colour_rows(8, 6), extra=xmp_chunk(wide(1990000).decode('utf-8'), True)))
    write('long-xmp.tif.qz', qt_compressed(tiff(2, 2, wide(8400000))))
    write('wide-xmp.png', png(8, 6, 2, colour_rows(8, 6), extra=xmp_chunk(wide(250000).decode('utf-8'), True)))
    write('wide-xmp.tif.qz', qt_compressed(tiff(2, 2, wide(250000))))

    # The record compressed, alone and after a comment of 2 MB compressed into 2 KB, which the
    # decoder is not to see: the record and the pixels come through both.
    record = CALIBRATED_PACKET.format(custom='')
    write('compressed-record.png', png(8, 6, 2, colour_rows(8, 6), extra=xmp_chunk(record, True)))
    comment = chunk(b'zTXt', b'Comment\0\0' + zlib.compress(b' ' * 2000000, 9))
    write('record-after-long-comment.png', png(8, 6, 2, colour_rows(8, 6), extra=comment + xmp_chunk(record, True)))

    # A photo editor's packet of 300 attributes on one element, in a PNG and in a JPEG; and the
    # record after ten comments that count beyond the inflation a PNG's text may take.
    write('editor-xmp.png', png(8, 6, 2, colour_rows(8, 6), extra=xmp_chunk(editor_packet(), False)))
    write('editor-xmp.jpg', jpeg_with_packet(editor_packet()))
    write('record-after-many-comments.png', comments_then_record(10))
    write('editor-xmp-after-long-comment.png', editor_packet_after_long_comment())

    image = b'\0'
    packet = b'\1'
    record = CALIBRATED_PACKET.format(custom='')
    write('fuzz/still/png-colour', image + png(4, 3, 2, colour_rows(4, 3)))
    write('fuzz/still/png-grey16', image + png(2, 2, 0, [b'\x12\x34\xff\xff', b'\0\0\x80\0'], bit_depth=16))
    write('fuzz/still/png-palette', image + png(3, 2, 3, [b'\0\1\2', b'\2\1\0'], palette=b'\xff\0\0\0\xff\0\0\0\xff',
                                                  transparency=b'\xff\x80'))
    write('fuzz/still/png-with-record', image + png(8, 6, 2, colour_rows(8, 6), extra=xmp_chunk(record, False)))
    write('fuzz/still/png-claims-26000', image + png(26000, 26000, 2, []))
    write('fuzz/still/bmp-colour', image + bmp(3, 2))
    write('fuzz/still/tiff-colour', image + tiff(2, 2))
    write('fuzz/still/jpeg-colour', image + JPEG)
    write('fuzz/still/tiff-with-record', image + tiff(2, 2, record.encode('utf-8')))
    write('fuzz/still/tiff-wide-xmp', image + tiff(2, 2, wide(20000)))
    write('fuzz/still/png-compressed-record', image + png(8, 6, 2, colour_rows(8, 6), extra=xmp_chunk(record, True)))
    write('fuzz/still/png-compressed-wide-xmp',
          image + png(8, 6, 2, colour_rows(8, 6), extra=xmp_chunk(wide(1990000).decode('utf-8'), True)))
    write('fuzz/still/xmp-many-attributes', packet + CALIBRATED_PACKET.format(
        custom='<e ' + ' '.join('a%d="v"' % i for i in range(1000)) + '/>').encode('utf-8'))
    write('fuzz/still/png-editor-xmp', image + png(8, 6, 2, colour_rows(8, 6), extra=xmp_chunk(editor_packet(), False)))
    write('fuzz/still/jpeg-editor-xmp', image + jpeg_with_packet(editor_packet()))
    write('fuzz/still/png-many-comments', image + comments_then_record(100))
    # Tag 700 claiming a packet of 64 MB that the file does not hold: found in the directory.
    write('fuzz/still/tiff-packet-claims-64mb', image + tiff(2, 2, b' ' * 64)[:-64].replace(
        struct.pack('<HHI', 700, 1, 64), struct.pack('<HHI', 700, 1, 64 << 20)))
    # Tag 270, the description, claiming 64 MB: found in the directory like the packet.
    write('fuzz/still/tiff-description-claims-64mb', image + tiff(2, 2, b' ' * 64)[:-64].replace(
        struct.pack('<HHI', 700, 1, 64), struct.pack('<HHI', 270, 2, 64 << 20)))
    # More comment segments than a JPEG may keep, before the scan, after it, and apart.
    write('fuzz/still/jpeg-many-comments', image + jpeg_with_comments(3000))
    write('fuzz/still/jpeg-comments-after-scan', image + jpeg_with_comments(3000, before_scan=False))
    write('fuzz/still/jpeg-comments-apart', image + jpeg_with_comments(5200, apart=True))
    # Comments after a comment of length 0, which the decoder takes for an empty one and reads on;
    # the scan sent 40 times (more than a JPEG may have).
    write('fuzz/still/jpeg-comments-after-empty-comment', image + JPEG[:2] + b'\xff\xfe\x00\x00'
          + jpeg_with_comments(3000)[2:])
    write('fuzz/still/jpeg-scan-sent-40-times', image + jpeg_scans(40))
    # A TIFF of 1 x 2,000,000 pixels in a strip per row: refused from its directory, which claims
    # tables the file does not hold.
    write('fuzz/still/tiff-strip-per-row-claims-2000000', image + tiff(2, 2).replace(
        struct.pack('<HHIHH', 257, 3, 1, 2, 0), struct.pack('<HHII', 257, 4, 1, 2000000)).replace(
        struct.pack('<HHIHH', 278, 3, 1, 2, 0), struct.pack('<HHII', 278, 4, 1, 1)))
    # More text chunks than a PNG may keep, of comments and of the packet, the editor's packet
    # after a long comment, and an animation with a comment in each frame.
    write('fuzz/still/png-many-empty-chunks', image + empty_text_chunks(1000))
    write('fuzz/still/png-many-empty-packets', image + empty_text_chunks(1000, b'iTXt', b'XML:com.adobe.xmp\0\0\0\0\0'))
    write('fuzz/still/png-animation-with-comments', image + animation_with_comments(400))
    write('fuzz/still/png-editor-xmp-after-long-comment', image + editor_packet_after_long_comment())
    # Pictures a file holds besides its own, which the decoder is not to decode: an EXIF thumbnail
    # and a Photoshop thumbnail of 40 scans, and a SubIFD of 1 x 2,000,000 pixels in a strip per
    # row whose tables the file does not hold.
    thumbnail = jpeg_scans(40)
    exif = exif_with_thumbnail(thumbnail)
    write('fuzz/still/jpeg-exif-thumbnail-of-40-scans',
          image + JPEG[:2] + b'\xff\xe1' + struct.pack('>H', len(exif) + 2) + exif + JPEG[2:])
    resources = photoshop_thumbnail(thumbnail, 4)
    write('fuzz/still/tiff-photoshop-thumbnail-of-40-scans', image + grey_tiff_with([(34377, 7, len(resources), 0)],
                                                                                     resources))
    sub_at = 8 + 2 + 12 * 9 + 4 + 4
    sub = struct.pack('<H', 8) + b''.join(struct.pack('<HHII', *entry) for entry in [
        (256, 4, 1, 1), (257, 4, 1, 2000000), (258, 3, 1, 8), (259, 3, 1, 1), (262, 3, 1, 1),
        (273, 4, 2000000, sub_at + 2 + 8 * 12 + 4), (278, 4, 1, 1), (279, 4, 2000000, sub_at)]) + struct.pack('<I', 0)
    write('fuzz/still/tiff-subifd-strip-per-row-claims-2000000', image + grey_tiff_with([(330, 13, 1, 0)], sub))
    # A 1 x 1 grey PNG whose pixels go on with 1 MiB of zeros; a 16000 x 16000 PNG of 16-bit colour
    # and alpha (2 GB); a JPEG cut into its scan and closed.
    write('fuzz/still/png-data-beyond-rows', image + png(1, 1, 0, [b'\0' * (1 << 20)]))
    write('fuzz/still/png-16000-colour-alpha-16-bit', image + png(16000, 16000, 6, [], bit_depth=16))
    scan = JPEG.index(b'\xff\xda')
    write('fuzz/still/jpeg-cut-in-scan', image + JPEG[:scan + 2 + struct.unpack('>H', JPEG[scan + 2:scan + 4])[0] + 4]
          + b'\xff\xd9')
    write('fuzz/still/xmp-editor', packet + editor_packet().encode('utf-8'))
    write('fuzz/still/xmp-record', packet + record.encode('utf-8'))
    write('fuzz/still/xmp-foreign', packet + FOREIGN_PACKET.encode('utf-8'))
    write('fuzz/still/xmp-nested-300', packet + CALIBRATED_PACKET.format(custom=nested(300)).encode('utf-8'))
    write('fuzz/still/xmp-document-type', packet + b'<!DOCTYPE x [<!ENTITY a "aaaaaaaa">]>' + record.encode('utf-8'))
    write('fuzz/still/xmp-cut', packet + record.encode('utf-8')[:300])

    write('fuzz/profile/session', b'[ver.2.3]\nST_RevDuration=3\nST_ImgFormat=png\nGEN_Language=auto\n'
                                  b'MagnifierSize=@Size(180 180)\nMagnifierScale=2\nMW_rect=@Rect(10 20 1200 800)\n'
                                  b'Counter\\LineWidth=2.5\nAutomationXY\\startX=1200\nUse_Grid=true\n'
                                  b'ReportTemplatePaths=/a/b.rtp, /c/d.rtp\n')
    write('fuzz/profile/protected', b'[ver.2.2]\nprotected=@ByteArray(\\x12\\x34\\0\\xff)\n'
                                    b'[ver.2.3]\nprotected=@ByteArray(\\xa7\\xff\\xc6\\xf8)\nST_AutoSave=1\n')
    write('fuzz/profile/absurd-values', b'[ver.2.3]\nST_RevDuration=2147483647\nCounter\\LineWidth=1e12\n'
                                        b'MagnifierScale=nan\nUse_Grid=nan\nST_ImgFormat=xyz\n'
                                        b'MagnifierSize=@Size(-1 99999999999)\n')
    write('fuzz/profile/escapes', b'[General]\nkey%20with%20spaces=\\"quoted\\"\n%U00E9t%E9=\\x263a\n'
                                  b'list=a, b, "c, d"\nempty=\nvariant=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x6QPoint)\n')
    # The fuzzer's crasher: a polygon claiming 16,777,220 points, which kills Qt while it parses.
    write('fuzz/profile/variant-polygon', b'[ver.2.3]\np=@Variant(\\0\\0\\0\xb7\\x7f\x01\0\0\x04\\0\\x6QPoint)\n')
    write('fuzz/profile/variant-polygon-claiming-4g', b'[ver.2.3]\nCustomColors=@Variant(\\0\\0\\0\\xb7\\0'
                                                       b'\\xff\\xff\\xff\\xff)\n')
    write('fuzz/profile/variant-colours', b'[ver.2.3]\nTools\\CustomColors=@Variant(\\0\\0\\0\\x43\\x1\\xff\\xff'
                                          b'\\xff\\xff\\0\\0\\0\\0\\0\\0), @Variant(\\0\\0\\0\\x10\\0\\0%\\x8c'
                                          b'\\x93\\x3\\x13\\xe6\\0\\x1)\n')
    # Found by the fuzzer: backslashes of nested groups in a key taken for escapes.
    write('fuzz/profile/nested-groups', b'[ver.2.3]\nMax\\xxx\\y0th=1e12\ndth=\\xff\\xff\\x31\\x65\n')
    write('fuzz/profile/not-ini', b'[unclosed\n=no key\n\xff\xfe\0binary\0\n[]\n')


if __name__ == '__main__':
    main()
