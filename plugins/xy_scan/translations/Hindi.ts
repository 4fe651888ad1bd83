<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN">
<context>
    <name>NxScanHandler</name>
    <message>
        <source>Scan in progress</source>
        <translation>स्कैन जारी है</translation>
    </message>
    <message>
        <source>Scan already run</source>
        <translation>स्कैन पहले से चल रहा है</translation>
    </message>
    <message>
        <source>XY move</source>
        <translation>XY गति</translation>
    </message>
    <message>
        <source>Timeout of %0</source>
        <translation>%0 का टाइमआउट</translation>
    </message>
    <message>
        <source>Image decode</source>
        <translation>छवि डिकोड</translation>
    </message>
    <message>
        <source>Image snapshot</source>
        <translation>छवि स्नैपशॉट</translation>
    </message>
    <message>
        <source>Too big image (above %1&#xa0;MPix) requested. Cannot create</source>
        <translation>बहुत बड़ी छवि (%1&#xa0;MPix से अधिक) का अनुरोध किया गया। नहीं बनाई जा सकती</translation>
    </message>
    <message>
        <source>Cannot create the mosaic image of %1 x %2&#xa0;pixels: %3</source>
        <translation>%1 x %2&#xa0;पिक्सेल की मोज़ेक छवि नहीं बनाई जा सकती: %3</translation>
    </message>
    <message>
        <source>The stage is still on its way. Start the scan once it stands.</source>
        <translation>स्टेज अभी भी चल रहा है। उसके रुकने पर स्कैन शुरू करें।</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>MoveXY</source>
        <translation>XY गति</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>स्नैपशॉट</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>प्रतीक्षा</translation>
    </message>
</context>
<context>
    <name>TaGuiAutomationXY</name>
    <message>
        <source>XY Scan</source>
        <translation>XY स्कैन</translation>
    </message>
    <message>
        <source>No active camera</source>
        <translation>कोई सक्रिय कैमरा नहीं</translation>
    </message>
    <message>
        <source>Camera is not in live view</source>
        <translation>कैमरा लाइव दृश्य में नहीं है</translation>
    </message>
    <message>
        <source>No accessories found</source>
        <translation>कोई सहायक उपकरण नहीं मिला</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>त्रुटि</translation>
    </message>
    <message>
        <source>No access to the camera</source>
        <translation>कैमरे तक पहुँच नहीं है</translation>
    </message>
    <message>
        <source>Wrong scan parameter</source>
        <translation>गलत स्कैन पैरामीटर</translation>
    </message>
    <message>
        <source>Cannot get current image size from the camera.</source>
        <translation>कैमरे से वर्तमान छवि आकार प्राप्त नहीं किया जा सकता।</translation>
    </message>
    <message>
        <source>Current objective %0 not calibrated. Select calibrated objective or calibrate.</source>
        <translation>वर्तमान ऑब्जेक्टिव %0 कैलिब्रेट नहीं है। कैलिब्रेट किया हुआ ऑब्जेक्टिव चुनें या कैलिब्रेट करें।</translation>
    </message>
    <message>
        <source>Not activated</source>
        <translation>सक्रिय नहीं</translation>
    </message>
    <message>
        <source>XY stage not activated. Use XY tool to activate/home the stage before using the tool.</source>
        <translation>XY स्टेज सक्रिय नहीं है। टूल का उपयोग करने से पहले XY टूल से स्टेज को सक्रिय/होम करें।</translation>
    </message>
    <message>
        <source>Cannot start</source>
        <translation>शुरू नहीं किया जा सकता</translation>
    </message>
    <message>
        <source>Command: &apos;%0&apos; returned error. Repeat the command?</source>
        <translation>कमांड: “%0” ने त्रुटि लौटाई। कमांड दोहराएँ?</translation>
    </message>
    <message>
        <source>A scan has at most %1 columns.</source>
        <translation>एक स्कैन में अधिकतम %1 स्तंभ होते हैं।</translation>
    </message>
    <message>
        <source>A scan has at most %1 rows.</source>
        <translation>एक स्कैन में अधिकतम %1 पंक्तियाँ होती हैं।</translation>
    </message>
    <message>
        <source>From the top-left corner at X&#xa0;=&#xa0;%1&#xa0;µm, the stage&apos;s travel up to X&#xa0;=&#xa0;%2&#xa0;µm leaves room for no more columns of %3&#xa0;µm at a margin of %4&#xa0;%. For more columns, set the top-left corner farther from that end.</source>
        <translation>ऊपर-बाएँ कोने X&#xa0;=&#xa0;%1&#xa0;µm से स्टेज की यात्रा के छोर X&#xa0;=&#xa0;%2&#xa0;µm तक, %4&#xa0;% ओवरलैप पर %3&#xa0;µm के और स्तंभों के लिए जगह नहीं है। अधिक स्तंभों के लिए ऊपर-बाएँ कोने को उस छोर से और दूर सेट करें।</translation>
    </message>
    <message>
        <source>From the top-left corner at Y&#xa0;=&#xa0;%1&#xa0;µm, the stage&apos;s travel up to Y&#xa0;=&#xa0;%2&#xa0;µm leaves room for no more rows of %3&#xa0;µm at a margin of %4&#xa0;%. For more rows, set the top-left corner farther from that end.</source>
        <translation>ऊपर-बाएँ कोने Y&#xa0;=&#xa0;%1&#xa0;µm से स्टेज की यात्रा के छोर Y&#xa0;=&#xa0;%2&#xa0;µm तक, %4&#xa0;% ओवरलैप पर %3&#xa0;µm की और पंक्तियों के लिए जगह नहीं है। अधिक पंक्तियों के लिए ऊपर-बाएँ कोने को उस छोर से और दूर सेट करें।</translation>
    </message>
</context>
<context>
    <name>TaGuiAutomationXYUi</name>
    <message>
        <source>Rows</source>
        <translation>पंक्तियाँ</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>स्तंभ</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>ओवरलैप</translation>
    </message>
    <message>
        <source>Smooth seams</source>
        <translation>चिकने जोड़</translation>
    </message>
    <message>
        <source>Devignetting</source>
        <translation>विग्नेटिंग सुधार</translation>
    </message>
    <message>
        <source>Device Automation</source>
        <translation>डिवाइस ऑटोमेशन</translation>
    </message>
    <message>
        <source>Number of rows</source>
        <translation>पंक्तियों की संख्या</translation>
    </message>
    <message>
        <source>Number of rows in the scan</source>
        <translation>स्कैन में पंक्तियों की संख्या</translation>
    </message>
    <message>
        <source>Number of columns</source>
        <translation>कॉलम की संख्या</translation>
    </message>
    <message>
        <source>Number of columns in the scan</source>
        <translation>स्कैन में कॉलम की संख्या</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Overlapping margins</source>
        <translation>ओवरलैप मार्जिन</translation>
    </message>
    <message>
        <source>Overlapping margins between neighbouring tiles.</source>
        <translation>पड़ोसी टाइलों के बीच ओवरलैप मार्जिन।</translation>
    </message>
    <message>
        <source>Use blended seams</source>
        <translation>मिश्रित जोड़ का उपयोग करें</translation>
    </message>
    <message>
        <source>Overlapped margins between neigbours will be blended together to achive smooth seams.</source>
        <translation>पड़ोसी टाइलों के ओवरलैप मार्जिन मिलाए जाएँगे ताकि जोड़ सहज बनें।</translation>
    </message>
    <message>
        <source>Use devignetting for images</source>
        <translation>छवियों पर विग्नेटिंग सुधार लागू करें</translation>
    </message>
    <message>
        <source>When selected, every snapshot made has devignetting applied. That can compensate differences in lightness between edges and center of an image.</source>
        <translation>चुने जाने पर हर स्नैपशॉट पर विग्नेटिंग सुधार लागू होता है। इससे छवि के किनारों और केंद्र के बीच चमक का अंतर संतुलित हो सकता है।</translation>
    </message>
    <message>
        <source>TL</source>
        <translation>ऊपर बाएँ</translation>
    </message>
    <message>
        <source>Set current pos as top-left</source>
        <translation>वर्तमान स्थिति को ऊपर-बायाँ सेट करें</translation>
    </message>
    <message>
        <source>Set the current position as top-left for XY scanning.</source>
        <translation>XY स्कैनिंग के लिए वर्तमान स्थिति को ऊपर-बायाँ कोना सेट करें।</translation>
    </message>
    <message>
        <source>BR</source>
        <translation>नीचे दाएँ</translation>
    </message>
    <message>
        <source>Set current pos. as bottom-right</source>
        <translation>वर्तमान स्थिति को नीचे-दायाँ सेट करें</translation>
    </message>
    <message>
        <source>Set the current position as bottom-right for XY scanning.</source>
        <translation>XY स्कैनिंग के लिए वर्तमान स्थिति को नीचे-दायाँ कोना सेट करें।</translation>
    </message>
</context>
<context>
    <name>TaGuiStagePreview</name>
    <message>
        <source>XY stage 
 not activated.</source>
        <translation>XY स्टेज 
 सक्रिय नहीं है।</translation>
    </message>
</context>
</TS>
