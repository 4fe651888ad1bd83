<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN">
<context>
    <name>TaClipExporter</name>
    <message>
        <source>Frame </source>
        <translation>फ़्रेम </translation>
    </message>
    <message>
        <source> of </source>
        <translation> में से </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>एक्सपोर्ट</translation>
    </message>
</context>
<context>
    <name>TaGuiClipExport</name>
    <message>
        <source>Low</source>
        <translation>निम्न</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>मध्यम</translation>
    </message>
    <message>
        <source>High</source>
        <translation>उच्च</translation>
    </message>
    <message>
        <source>Invalid compression</source>
        <translation>अमान्य कंप्रेशन</translation>
    </message>
    <message>
        <source>Cannot use selected compressor. Media type can be incompatible.</source>
        <translation>चुना गया कंप्रेसर उपयोग नहीं किया जा सकता। मीडिया प्रकार असंगत हो सकता है।</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>एक्सपोर्ट विफल</translation>
    </message>
    <message>
        <source>Export failed to start or terminated unexpectedly. Look into log for details.</source>
        <translation>एक्सपोर्ट शुरू नहीं हो सका या अप्रत्याशित रूप से रुक गया। विवरण के लिए लॉग देखें।</translation>
    </message>
    <message>
        <source>Export incomplete</source>
        <translation>एक्सपोर्ट अधूरा</translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s) did not arrive in time and are missing from the file: %1</source>
        <translation>
            <numerusform>%n फ़्रेम समय पर नहीं पहुँचा और फ़ाइल में नहीं है: %1</numerusform>
            <numerusform>%n फ़्रेम समय पर नहीं पहुँचे और फ़ाइल में नहीं हैं: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaGuiClipExportData</name>
    <message>
        <source>Video Export</source>
        <translation>वीडियो एक्सपोर्ट</translation>
    </message>
    <message>
        <source>Video compression</source>
        <translation>वीडियो कंप्रेशन</translation>
    </message>
    <message>
        <source>Quality/bitrate</source>
        <translation>गुणवत्ता/बिटरेट</translation>
    </message>
    <message>
        <source>Target Frame Rate</source>
        <translation>लक्ष्य फ़्रेम दर</translation>
    </message>
    <message>
        <source>&#xa0;FPS</source>
        <translation>&#xa0;फ़्रेम/से.</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>आकार बदलें</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>चौड़ाई</translation>
    </message>
    <message>
        <source>&#xa0;pix</source>
        <translation>&#xa0;px</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>ऊँचाई</translation>
    </message>
    <message>
        <source>Keep Proportions</source>
        <translation>अनुपात बनाए रखें</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>प्रारंभ फ़्रेम</translation>
    </message>
    <message>
        <source>End Frame</source>
        <translation>अंतिम फ़्रेम</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>TaKliperon</name>
    <message>
        <source>A clip is exported only with an operator at the screen.</source>
        <translation>क्लिप केवल तभी एक्सपोर्ट होती है जब स्क्रीन पर कोई ऑपरेटर हो।</translation>
    </message>
</context>
</TS>
