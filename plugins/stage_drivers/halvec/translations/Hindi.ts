<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN">
<context>
    <name>TaPriorPortDialogUi</name>
    <message>
        <source>Dialog</source>
        <translation>COM पोर्ट संख्या चयन</translation>
    </message>
    <message>
        <source>Port number:</source>
        <translation>पोर्ट संख्या:</translation>
    </message>
</context>
<context>
    <name>TaPriorScanDevice</name>
    <message>
        <source>Prior scan device not found on port %1.
Please try another port or abort connection.</source>
        <translation>पोर्ट %1 पर Prior स्कैन डिवाइस नहीं मिला।
कृपया कोई दूसरा पोर्ट आज़माएँ या कनेक्शन रद्द करें।</translation>
    </message>
    <message>
        <source>Prior scan device not found</source>
        <translation>Prior स्कैन डिवाइस नहीं मिला</translation>
    </message>
    <message>
        <source>Set %1/ScanPort to the port of the Prior controller.</source>
        <translation>%1/ScanPort को Prior कंट्रोलर के पोर्ट पर सेट करें।</translation>
    </message>
</context>
<context>
    <name>TaPriorXYDevice</name>
    <message>
        <source>PriorXYActivation</source>
        <translation>PriorXYActivation</translation>
    </message>
    <message>
        <source>Initializing stage</source>
        <translation>स्टेज इनिशियलाइज़ हो रहा है</translation>
    </message>
    <message>
        <source>The XY stage is about to do the home run. Please make sure that the stage can move freely.
Is it ok to start?</source>
        <translation>XY स्टेज होम रन करने वाला है। कृपया सुनिश्चित करें कि स्टेज स्वतंत्र रूप से चल सकता है।
क्या शुरू करें?</translation>
    </message>
    <message>
        <source>Don&apos;t display again</source>
        <translation>फिर न दिखाएँ</translation>
    </message>
</context>
<context>
    <name>TaPriorZDevice</name>
    <message>
        <source>PriorZActivation</source>
        <translation>PriorZActivation</translation>
    </message>
    <message>
        <source>Initializing Z</source>
        <translation>Z इनिशियलाइज़ हो रहा है</translation>
    </message>
    <message>
        <source>Don&apos;t display again</source>
        <translation>फिर न दिखाएँ</translation>
    </message>
    <message>
        <source>The Z focus is about to do the home run. Please make sure that it can move freely.
Is it ok to start?</source>
        <translation>Z फ़ोकस होम रन करने वाला है। कृपया सुनिश्चित करें कि यह स्वतंत्र रूप से चल सकता है।
क्या शुरू करें?</translation>
    </message>
    <message>
        <source>The current Z position will be used as neutral (zero). Make manual adjustment if necessary.</source>
        <translation>वर्तमान Z स्थिति को तटस्थ (शून्य) माना जाएगा। आवश्यक हो तो मैन्युअल समायोजन करें।</translation>
    </message>
</context>
</TS>
