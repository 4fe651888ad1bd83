<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN">
<context>
    <name>TaCounterTool</name>
    <message>
        <source>The counter colour stays as it is.</source>
        <translation>काउंटर का रंग जैसा है वैसा ही रहता है।</translation>
    </message>
</context>
<context>
    <name>TaCounterToolUi</name>
    <message>
        <source>Form</source>
        <translation>फ़ॉर्म</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>फ़ॉन्ट आकार</translation>
    </message>
    <message>
        <source>px</source>
        <translation>&#xa0;px</translation>
    </message>
    <message>
        <source>Outline width</source>
        <translation>आउटलाइन चौड़ाई</translation>
    </message>
    <message>
        <source>Use grid</source>
        <translation>ग्रिड का उपयोग करें</translation>
    </message>
    <message>
        <source>Uses grid to separate counters</source>
        <translation>काउंटरों को ग्रिड सेल के अनुसार अलग करता है</translation>
    </message>
    <message>
        <source>If grid is visible, counters are created and updated per grid cell.</source>
        <translation>ग्रिड दिखाई देने पर, काउंटर प्रत्येक ग्रिड सेल के लिए बनाए और अपडेट किए जाते हैं।</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>रंग</translation>
    </message>
    <message>
        <source>color picker</source>
        <translation>रंग चयनकर्ता</translation>
    </message>
    <message>
        <source>Qt solutions color picker</source>
        <translation>रंग चयनकर्ता</translation>
    </message>
</context>
<context>
    <name>TaGsManipCounter</name>
    <message>
        <source>Count</source>
        <translation>गिनती</translation>
    </message>
    <message>
        <source>% Of Total</source>
        <translation>कुल का %</translation>
    </message>
    <message>
        <source>Delete whole counter</source>
        <translation>पूरा काउंटर हटाएँ</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>काउंटर</translation>
    </message>
    <message>
        <source>pcs</source>
        <translation>नग</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>चेतावनी</translation>
    </message>
    <message>
        <source>Calibration changed. Existing counters will no longer be adequate for the grid.
 Delete the counters?</source>
        <translation>कैलिब्रेशन बदल गया। मौजूदा काउंटर अब ग्रिड के अनुरूप नहीं रहेंगे।
 काउंटर हटाएँ?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>रखें</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>यह संदेश फिर न दिखाएँ</translation>
    </message>
    <message>
        <source>The counters are kept. The setting &quot;%1&quot; of the group &quot;%2&quot; set to true deletes them without asking.</source>
        <translation>काउंटर रखे गए हैं। समूह “%2” की सेटिंग “%1” को true करने पर वे बिना पूछे हटा दिए जाते हैं।</translation>
    </message>
</context>
<context>
    <name>TaTallisk</name>
    <message>
        <source>Counter</source>
        <translation>काउंटर</translation>
    </message>
</context>
</TS>
