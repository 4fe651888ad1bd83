<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN">
<context>
    <name>TaMosvane</name>
    <message>
        <source>Image read error</source>
        <translation>छवि पढ़ने में त्रुटि</translation>
    </message>
    <message>
        <source>Create new image folder</source>
        <translation>नया छवि फ़ोल्डर बनाएँ</translation>
    </message>
    <message>
        <source>%1 is not empty. A new image needs a new or empty folder.</source>
        <translation>%1 खाली नहीं है। नई छवि के लिए नया या खाली फ़ोल्डर चाहिए।</translation>
    </message>
    <message>
        <source>Cannot read .msvi metadata. DOM error in line </source>
        <translation>.msvi मेटाडेटा पढ़ा नहीं जा सकता। DOM त्रुटि, पंक्ति </translation>
    </message>
</context>
<context>
    <name>TaMosvaneKernelImage</name>
    <message>
        <source>Cannot read .msvi file. DOM error in line </source>
        <translation>.msvi फ़ाइल पढ़ी नहीं जा सकती। DOM त्रुटि, पंक्ति </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s) missing</source>
        <translation>
            <numerusform>%n टाइल अनुपस्थित</numerusform>
            <numerusform>%n टाइलें अनुपस्थित</numerusform>
        </translation>
    </message>
</context>
</TS>
