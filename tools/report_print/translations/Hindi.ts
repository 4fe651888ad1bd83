<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN">
<context>
    <name>TaSampleReport</name>
    <message>
        <source>Simulated microscope</source>
        <translation>सिम्युलेटेड माइक्रोस्कोप</translation>
    </message>
    <message>
        <source>sample slide</source>
        <translation>नमूना स्लाइड</translation>
    </message>
    <message>
        <source>Statistics of the simulated specimen</source>
        <translation>सिम्युलेटेड नमूने के आँकड़े</translation>
    </message>
    <message>
        <source>Statistics report</source>
        <translation>सांख्यिकी रिपोर्ट</translation>
    </message>
    <message>
        <source>Printed on %1 by %2 %3 of %4.</source>
        <translation>%1 को %4 के %2 %3 द्वारा मुद्रित।</translation>
    </message>
    <message>
        <source>Inspection of the simulated specimen</source>
        <translation>सिम्युलेटेड नमूने का निरीक्षण</translation>
    </message>
    <message>
        <source>The test target below travels inside the template; the camera picture after it is what the simulated microscope shows now, with the operator&apos;s measurements drawn in.</source>
        <translation>नीचे दिया गया परीक्षण चित्र टेम्पलेट के भीतर ही रहता है; उसके बाद का कैमरा चित्र वह है जो सिम्युलेटेड माइक्रोस्कोप अभी दिखा रहा है, ऑपरेटर द्वारा खींचे गए माप सहित।</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>माप</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>विधि</translation>
    </message>
    <message>
        <source>The still was taken through the device set of the simulated camera and calibrated with the objective&apos;s scale. A line and a rectangle were drawn in the image editor; the report block above shows the same picture turned by a quarter and without them.</source>
        <translation>स्थिर चित्र सिम्युलेटेड कैमरे के डिवाइस सेट से लिया गया और ऑब्जेक्टिव के पैमाने से कैलिब्रेट किया गया। छवि संपादक में एक रेखा और एक आयत खींचे गए; ऊपर का रिपोर्ट ब्लॉक वही चित्र चौथाई घुमाकर और उनके बिना दिखाता है।</translation>
    </message>
    <message>
        <source>Every block is laid out on A4 pages at the template&apos;s page width; a block that does not fit below the one before it starts the next page.</source>
        <translation>हर ब्लॉक टेम्पलेट की पृष्ठ चौड़ाई पर A4 पृष्ठों पर रखा जाता है; जो ब्लॉक पिछले ब्लॉक के नीचे नहीं समाता, वह अगला पृष्ठ शुरू करता है।</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>टिप्पणियाँ</translation>
    </message>
    <message>
        <source>Header, footer and page numbers repeat on every page. The keywords of the header and of the first text block are replaced when the report is printed, so a template printed tomorrow shows tomorrow&apos;s date.</source>
        <translation>हेडर, फ़ुटर और पृष्ठ संख्याएँ हर पृष्ठ पर दोहराई जाती हैं। रिपोर्ट मुद्रित होते समय हेडर और पहले टेक्स्ट ब्लॉक के टैग बदल दिए जाते हैं, इसलिए कल मुद्रित टेम्पलेट कल की तारीख दिखाता है।</translation>
    </message>
    <message>
        <source>Pictures in a template are read only from the template itself or from regular files, and never above 100 megapixels.</source>
        <translation>टेम्पलेट के चित्र केवल टेम्पलेट से ही या सामान्य फ़ाइलों से पढ़े जाते हैं, और कभी भी 100 मेगापिक्सेल से अधिक नहीं।</translation>
    </message>
    <message>
        <source>Inspection report</source>
        <translation>निरीक्षण रिपोर्ट</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>an object and its measured values</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between two measured values of one object</comment>
        <translation>, </translation>
    </message>
</context>
</TS>
