<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN">
<context>
    <name>DvGuiPlineColorUi</name>
    <message>
        <source>Form</source>
        <translation>फ़ॉर्म</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>कंट्रास्ट</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>संतृप्ति</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>गामा</translation>
    </message>
    <message>
        <source>Color Balance</source>
        <translation>रंग संतुलन</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Auto white balance</source>
        <translation>स्वचालित व्हाइट बैलेंस</translation>
    </message>
    <message>
        <source>When switched on, automatic white balance will be active on the camera.</source>
        <translation>चालू होने पर कैमरे पर स्वचालित व्हाइट बैलेंस सक्रिय रहेगा।</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Cyan - Red</source>
        <translation>सियान - लाल</translation>
    </message>
    <message>
        <source>Magenta - Green</source>
        <translation>मैजेंटा - हरा</translation>
    </message>
    <message>
        <source>Yellow - Blue</source>
        <translation>पीला - नीला</translation>
    </message>
</context>
<context>
    <name>DvGuiPlineEffect</name>
    <message>
        <source>off</source>
        <translation>बंद</translation>
    </message>
    <message>
        <source>soft</source>
        <translation>हल्का</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>मध्यम</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>तीव्र</translation>
    </message>
</context>
<context>
    <name>DvGuiPlineEffectUi</name>
    <message>
        <source>Form</source>
        <translation>फ़ॉर्म</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>शार्पन</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>डायनामिक</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>नॉइज़ रिडक्शन</translation>
    </message>
    <message>
        <source>off</source>
        <translation>बंद</translation>
    </message>
</context>
<context>
    <name>DvGuiPlineExposure</name>
    <message>
        <source>%1&#xa0;ms</source>
        <translation>%1&#xa0;मि.से.</translation>
    </message>
</context>
<context>
    <name>DvGuiPlineExposureUi</name>
    <message>
        <source>Form</source>
        <translation>फ़ॉर्म</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>ऑटो</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>ऑटो एक्सपोज़र</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>विशेषज्ञ</translation>
    </message>
    <message>
        <source>Expert Exposure</source>
        <translation>एक्सपोज़र (विशेषज्ञ मोड)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>तीव्रता</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>समय</translation>
    </message>
    <message>
        <source>Auto Exposure Time</source>
        <translation>ऑटो एक्सपोज़र समय</translation>
    </message>
    <message>
        <source>Ocular view</source>
        <translation>आईपीस दृश्य</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>मि.से.</translation>
    </message>
    <message>
        <source>Expert Exposure Time</source>
        <translation>एक्सपोज़र समय (विशेषज्ञ मोड)</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>गेन</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>ब्लैक लेवल</translation>
    </message>
    <message>
        <source>Gray Balance pipette</source>
        <translation>ग्रे बैलेंस पिपेट</translation>
    </message>
    <message>
        <source>White Balance pipette</source>
        <translation>व्हाइट बैलेंस पिपेट</translation>
    </message>
    <message>
        <source>Black Balance pipette</source>
        <translation>ब्लैक बैलेंस पिपेट</translation>
    </message>
    <message>
        <source>Auto reset</source>
        <translation>ऑटो रीसेट</translation>
    </message>
    <message>
        <source>Expert reset</source>
        <translation>विशेषज्ञ मोड रीसेट</translation>
    </message>
</context>
<context>
    <name>DvPipelineDriverPlugin</name>
    <message>
        <source>Network camera</source>
        <translation>नेटवर्क कैमरा</translation>
    </message>
</context>
<context>
    <name>DvPlineCamera</name>
    <message>
        <source>The camera server %1 sends its live image to another desktop program: one program at a time receives it. Close the network camera in the other program, then choose this camera again under Device Configuration.</source>
        <translation>कैमरा सर्वर %1 अपनी लाइव छवि पहले से किसी अन्य डेस्कटॉप प्रोग्राम को भेज रहा है: एक समय में केवल एक प्रोग्राम उसे प्राप्त करता है। दूसरे प्रोग्राम में नेटवर्क कैमरा बंद करें, फिर “डिवाइस कॉन्फ़िगरेशन” में इस कैमरे को फिर से चुनें।</translation>
    </message>
    <message>
        <source>Cannot stop live video</source>
        <translation>लाइव वीडियो रोका नहीं जा सकता</translation>
    </message>
    <message>
        <source>The camera server was lost</source>
        <translation>कैमरा सर्वर से संपर्क टूट गया</translation>
    </message>
    <message>
        <source>No active camera</source>
        <translation>कोई सक्रिय कैमरा नहीं</translation>
    </message>
    <message>
        <source>The camera refused the still</source>
        <translation>कैमरे ने स्थिर चित्र लेने से मना कर दिया</translation>
    </message>
    <message>
        <source>The camera server %1 has no screen to show the picture on: it was started without a desktop session. The picture is shown here only.</source>
        <translation>कैमरा सर्वर %1 के पास छवि दिखाने के लिए कोई स्क्रीन नहीं है: उसे बिना डेस्कटॉप सत्र के शुरू किया गया था। छवि केवल यहाँ दिखाई जाती है।</translation>
    </message>
    <message>
        <source>The camera server %1 does not show the picture on its screen: %2</source>
        <translation>कैमरा सर्वर %1 अपनी स्क्रीन पर छवि नहीं दिखाता: %2</translation>
    </message>
    <message>
        <source>The camera server %1 cannot open its screen to show the picture there. The server&apos;s log says why.</source>
        <translation>कैमरा सर्वर %1 छवि दिखाने के लिए अपनी स्क्रीन नहीं खोल सकता। कारण सर्वर के लॉग में है।</translation>
    </message>
    <message>
        <source>The screen of the camera server %1 ended: the picture is no longer shown there. The camera works on.</source>
        <translation>कैमरा सर्वर %1 की स्क्रीन समाप्त हो गई: छवि अब वहाँ नहीं दिखाई जाती। कैमरा काम करता रहता है।</translation>
    </message>
    <message>
        <source>The window that showed the picture on the screen of the camera server %1 ended: the picture is no longer shown there. The camera works on.</source>
        <translation>कैमरा सर्वर %1 की स्क्रीन पर छवि दिखाने वाली विंडो समाप्त हो गई: छवि अब वहाँ नहीं दिखाई जाती। कैमरा काम करता रहता है।</translation>
    </message>
    <message>
        <source>No file was set for the recording</source>
        <translation>रिकॉर्डिंग के लिए कोई फ़ाइल निर्धारित नहीं की गई</translation>
    </message>
    <message>
        <source>Live video is not running</source>
        <translation>लाइव वीडियो नहीं चल रहा है</translation>
    </message>
</context>
<context>
    <name>PrefCameraPage</name>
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
</context>
<context>
    <name>PrefNetCameraPageUi</name>
    <message>
        <source>Select the network to search for network cameras.</source>
        <translation>नेटवर्क कैमरे खोजने के लिए नेटवर्क चुनें।</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>नेटवर्क </translation>
    </message>
    <message>
        <source>Network selection</source>
        <translation>नेटवर्क चयन</translation>
    </message>
    <message>
        <source>Use remote display</source>
        <translation>दूरस्थ डिस्प्ले का उपयोग करें</translation>
    </message>
    <message>
        <source>Switch remote display</source>
        <translation>दूरस्थ डिस्प्ले बदलें</translation>
    </message>
    <message>
        <source>Switch camera preview on the remote machine</source>
        <translation>दूरस्थ मशीन पर कैमरा पूर्वावलोकन बदलें</translation>
    </message>
    <message>
        <source>Streaming quality</source>
        <translation>स्ट्रीमिंग गुणवत्ता</translation>
    </message>
    <message>
        <source>Streaming quality selector</source>
        <translation>स्ट्रीमिंग गुणवत्ता चयनकर्ता</translation>
    </message>
    <message>
        <source>Select streamig quality from network cameras</source>
        <translation>नेटवर्क कैमरों से स्ट्रीमिंग गुणवत्ता चुनें</translation>
    </message>
</context>
</TS>
