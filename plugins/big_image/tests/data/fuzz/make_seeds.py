#!/usr/bin/env python3
"""Writes the seed corpus of the big-image description harness beside itself (description/):
descriptions as the plug-in writes them, as other writers may, and a few it refuses. Run it from
any folder."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))

METADATA = (
    '<?xpacket begin="\ufeff" id="W5M0MpCehiHzreSzNTczkc9d"?>\n'
    '<x:xmpmeta xmlns:x="adobe:ns:meta/">\n'
    ' <rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">\n'
    '  <rdf:Description xmlns:zum="http://ns.orvanta.invalid/corvel/media/1.0/" rdf:about="">\n'
    '   <zum:MediaId>5e7c9df4-56be-4338-8e8a-23124ea04c7a</zum:MediaId>\n'
    '   <zum:Parameters><rdf:Bag>'
    '<rdf:li rdf:parseType="Resource"><zum:id>27</zum:id><zum:type>size</zum:type><zum:value>20032 15040</zum:value></rdf:li>'
    '<rdf:li rdf:parseType="Resource"><zum:id>29</zum:id><zum:type>int</zum:type><zum:value>24</zum:value></rdf:li>'
    '<rdf:li rdf:parseType="Resource"><zum:id>30</zum:id><zum:type>fourcc</zum:type><zum:value>RGB2</zum:value></rdf:li>'
    '<rdf:li rdf:parseType="Resource"><zum:id>43</zum:id><zum:type>int</zum:type><zum:value>31</zum:value></rdf:li>'
    '</rdf:Bag></zum:Parameters>\n'
    '   <zum:CustomData rdf:parseType="Literal" xmlns:zum="http://ns.orvanta.invalid/corvel/media/1.0/"/>\n'
    '  </rdf:Description>\n'
    ' </rdf:RDF>\n'
    ' <Common Media="{media}"/>\n'
    ' {big}\n'
    '</x:xmpmeta>\n'
    '<?xpacket end="w"?>\n')

BIG = ('<Big_Image tilename="bi" name="run7" tileext="jpg" width="20032" height="15040" tilewidth="626" '
       'tileheight="470" levels="6" orientation="{orientation}"/>')


def write(name, text):
    folder = os.path.join(HERE, 'description')
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), 'wb') as f:
        f.write(text.encode('utf-8'))


def plain(*elements):
    return '<description><Common Media=""/>' + ''.join(elements) + '</description>'


def main():
    write('written-here', METADATA.format(media='', big=BIG.format(orientation='TopLeft')))
    write('saved-elsewhere', METADATA.format(media='/scans/run7', big=BIG.format(orientation='BottomLeft')))
    write('without-metadata', plain('<Big_Image width="0" height="5"/>', BIG.format(orientation='BOTTOMLEFT')))
    write('one-level', plain('<Big_Image tilename="t" name="n" tileext="png" width="300" height="200" '
                             'tilewidth="300" tileheight="200" levels="1"/>'))
    write('levels-not-a-number', plain(BIG.format(orientation='TopLeft').replace('levels="6"', 'levels="x"')))
    write('a-name-leading-out', plain(BIG.format(orientation='TopLeft').replace('name="run7"', 'name="../../etc"')))
    write('document-type', '<!DOCTYPE d [<!ENTITY e "eeeeeeee">]>' + plain('<Common Media="&e;"/>'))
    write('nested-300', plain('<a>' * 300 + '</a>' * 300, BIG.format(orientation='TopLeft')))
    write('not-xml', '<description><Big_Image width="5"')


if __name__ == '__main__':
    main()
