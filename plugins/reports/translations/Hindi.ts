<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN">
<context>
    <name>GuiTabulorUi</name>
    <message>
        <source>Form</source>
        <translation>फ़ॉर्म</translation>
    </message>
    <message>
        <source>Open Templates Editor</source>
        <translation>टेम्पलेट संपादक खोलें</translation>
    </message>
    <message>
        <source>Opens Report Template Editor</source>
        <translation>रिपोर्ट टेम्पलेट संपादक खोलता है</translation>
    </message>
    <message>
        <source>Generate Report File</source>
        <translation>रिपोर्ट फ़ाइल बनाएँ</translation>
    </message>
    <message>
        <source>Exports current measurments to pdf file.</source>
        <translation>वर्तमान माप PDF फ़ाइल में एक्सपोर्ट करता है।</translation>
    </message>
    <message>
        <source>Open Statistics Window</source>
        <translation>सांख्यिकी विंडो खोलें</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>टेम्पलेट:</translation>
    </message>
    <message>
        <source>Browse Templates</source>
        <translation>टेम्पलेट ब्राउज़ करें</translation>
    </message>
    <message>
        <source>Opens default template for report generation</source>
        <translation>रिपोर्ट बनाने के लिए डिफ़ॉल्ट टेम्पलेट खोलता है</translation>
    </message>
</context>
<context>
    <name>TaAddLinkDialogUi</name>
    <message>
        <source>Insert Link</source>
        <translation>लिंक डालें</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>शीर्षक:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
</context>
<context>
    <name>TaBaseEditorNodeFactory</name>
    <message>
        <source>Camera Image View</source>
        <translation>कैमरा छवि दृश्य</translation>
    </message>
    <message>
        <source>Image View</source>
        <translation>छवि दृश्य</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>काउंटर</translation>
    </message>
    <message>
        <source>Min / Median / Max Box</source>
        <translation>न्यूनतम / माध्यिका / अधिकतम बॉक्स</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>ट्रेंड</translation>
    </message>
    <message>
        <source>Measurements Table</source>
        <translation>माप तालिका</translation>
    </message>
    <message>
        <source>Statistics Table</source>
        <translation>सांख्यिकी तालिका</translation>
    </message>
    <message>
        <source>Text Document</source>
        <translation>टेक्स्ट दस्तावेज़</translation>
    </message>
</context>
<context>
    <name>TaCameraImageNodeOptionsWidget</name>
    <message>
        <source>Camera image view</source>
        <translation>कैमरा छवि दृश्य</translation>
    </message>
    <message>
        <source>Render measurements</source>
        <translation>माप दिखाएँ</translation>
    </message>
</context>
<context>
    <name>TaCameraImageWidget</name>
    <message>
        <source>Camera image</source>
        <translation>कैमरा छवि</translation>
    </message>
</context>
<context>
    <name>TaEditorAddImageExtWidget</name>
    <message>
        <source>none</source>
        <translation>कोई नहीं</translation>
    </message>
    <message>
        <source>left</source>
        <translation>बाएँ</translation>
    </message>
    <message>
        <source>right</source>
        <translation>दाएँ</translation>
    </message>
</context>
<context>
    <name>TaEditorAddImageExtWidgetUi</name>
    <message>
        <source>Form</source>
        <translation>फ़ॉर्म</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>चौड़ाई:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Float:</source>
        <translation>फ़्लोट:</translation>
    </message>
</context>
<context>
    <name>TaEditorToolComboUi</name>
    <message>
        <source>Form</source>
        <translation>फ़ॉर्म</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>टेक्स्ट लेबल</translation>
    </message>
</context>
<context>
    <name>TaEditorToolWidgetUi</name>
    <message>
        <source>Form</source>
        <translation>फ़ॉर्म</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>टेक्स्ट लेबल</translation>
    </message>
</context>
<context>
    <name>TaFileDialog</name>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
</context>
<context>
    <name>TaFooterWidget</name>
    <message>
        <source>Footer</source>
        <translation>फ़ुटर</translation>
    </message>
</context>
<context>
    <name>TaHeaderWidget</name>
    <message>
        <source>Header</source>
        <translation>हेडर</translation>
    </message>
</context>
<context>
    <name>TaImageNodeOptionsWidget</name>
    <message>
        <source>Image view</source>
        <translation>छवि दृश्य</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>ब्राउज़</translation>
    </message>
    <message>
        <source>Choose image file</source>
        <translation>छवि फ़ाइल चुनें</translation>
    </message>
    <message>
        <source>Image file(*.png *.jpg *.gif *.tif *.bmp)</source>
        <translation>छवि फ़ाइल (*.png *.jpg *.gif *.tif *.bmp)</translation>
    </message>
</context>
<context>
    <name>TaImageWidget</name>
    <message>
        <source>Image</source>
        <translation>छवि</translation>
    </message>
</context>
<context>
    <name>TaNodeWrapperWidgetUi</name>
    <message>
        <source>Form</source>
        <translation>फ़ॉर्म</translation>
    </message>
</context>
<context>
    <name>TaPageCountWidget</name>
    <message>
        <source>Page count</source>
        <translation>पृष्ठ संख्या</translation>
    </message>
</context>
<context>
    <name>TaPictureBlockOptionsWidget</name>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
</context>
<context>
    <name>TaReportKeywords</name>
    <message>
        <source>Creation date (ISO)</source>
        <translation>निर्माण तिथि (ISO)</translation>
    </message>
    <message>
        <source>Creation date (Text)</source>
        <translation>निर्माण तिथि (टेक्स्ट)</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>निर्माण समय</translation>
    </message>
    <message>
        <source>Program name</source>
        <translation>प्रोग्राम का नाम</translation>
    </message>
    <message>
        <source>Program version</source>
        <translation>प्रोग्राम संस्करण</translation>
    </message>
    <message>
        <source>Program vendor</source>
        <translation>प्रोग्राम विक्रेता</translation>
    </message>
</context>
<context>
    <name>TaReportTemplatesEditor</name>
    <message>
        <source>Report template editor</source>
        <translation>रिपोर्ट टेम्पलेट संपादक</translation>
    </message>
    <message>
        <source>Report template file (*.rtp)</source>
        <translation>रिपोर्ट टेम्पलेट फ़ाइल (*.rtp)</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>सांख्यिकी</translation>
    </message>
</context>
<context>
    <name>TaStatisticsCounterPieWidget</name>
    <message>
        <source>Counters</source>
        <translation>काउंटर</translation>
    </message>
</context>
<context>
    <name>TaStatisticsMeasurementsTableOptionsWidget</name>
    <message>
        <source>Order by:</source>
        <translation>क्रमबद्ध करें:</translation>
    </message>
    <message>
        <source>default</source>
        <translation>डिफ़ॉल्ट</translation>
    </message>
</context>
<context>
    <name>TaStatisticsMeasurementsTableWidget</name>
    <message>
        <source>Object Name</source>
        <translation>ऑब्जेक्ट का नाम</translation>
    </message>
    <message>
        <source>Object Type</source>
        <translation>ऑब्जेक्ट का प्रकार</translation>
    </message>
    <message>
        <source>Value Name</source>
        <translation>मान का नाम</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>मान</translation>
    </message>
    <message>
        <source>Measurements Table</source>
        <translation>माप तालिका</translation>
    </message>
</context>
<context>
    <name>TaStatisticsMinMedMaxBoxWidget</name>
    <message>
        <source>Min / Median / Max Box</source>
        <translation>न्यूनतम / माध्यिका / अधिकतम बॉक्स</translation>
    </message>
</context>
<context>
    <name>TaStatisticsOptionsWidget</name>
    <message>
        <source>Color theme:</source>
        <translation>रंग थीम:</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>गहरा</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>हल्का</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>समूहित करें:</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>ऑब्जेक्ट</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>माप</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Select columns:</source>
        <translation>कॉलम चुनें:</translation>
    </message>
</context>
<context>
    <name>TaStatisticsStatsTableWidget</name>
    <message>
        <source>Min</source>
        <translation>न्यूनतम</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>अधिकतम</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>औसत</translation>
    </message>
    <message>
        <source>Sigma</source>
        <translation>सिग्मा</translation>
    </message>
    <message>
        <source>3 Sigma</source>
        <translation>3 सिग्मा</translation>
    </message>
    <message>
        <source>6 Sigma</source>
        <translation>6 सिग्मा</translation>
    </message>
    <message>
        <source>Statistics Table</source>
        <translation>सांख्यिकी तालिका</translation>
    </message>
    <message>
        <source>Object Type</source>
        <translation>ऑब्जेक्ट का प्रकार</translation>
    </message>
    <message>
        <source>Measurement Type</source>
        <translation>माप का प्रकार</translation>
    </message>
</context>
<context>
    <name>TaStatisticsTrendWidget</name>
    <message>
        <source>Trend</source>
        <translation>ट्रेंड</translation>
    </message>
</context>
<context>
    <name>TaStatisticsUnitConverter</name>
    <message>
        <source>deg</source>
        <translation>डिग्री</translation>
    </message>
    <message>
        <source>pcs</source>
        <translation>नग</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>TaStatisticsWindow</name>
    <message>
        <source>Measurement statistics</source>
        <translation>माप सांख्यिकी</translation>
    </message>
</context>
<context>
    <name>TaTemplateModel</name>
    <message>
        <source>Cannot read</source>
        <translation>पढ़ा नहीं जा सकता</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>फ़ाइल %1 नहीं खोली जा सकती</translation>
    </message>
    <message>
        <source>Error reading file</source>
        <translation>फ़ाइल पढ़ने में त्रुटि</translation>
    </message>
    <message>
        <source>Cannot read file %1</source>
        <translation>फ़ाइल %1 पढ़ी नहीं जा सकती</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>सहेजा नहीं जा सकता</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>फ़ाइल %1 नहीं बनाई जा सकती</translation>
    </message>
    <message>
        <source>Cannot read file %1: too deeply nested document</source>
        <translation>फ़ाइल %1 पढ़ी नहीं जा सकती: दस्तावेज़ बहुत गहराई तक नेस्टेड है</translation>
    </message>
</context>
<context>
    <name>TaTemplatesEditorWindow</name>
    <message>
        <source>Add block</source>
        <translation>ब्लॉक जोड़ें</translation>
    </message>
    <message>
        <source>The template is modified, do you want to save it first?</source>
        <translation>टेम्पलेट संशोधित हुआ है, क्या आप पहले इसे सहेजना चाहते हैं?</translation>
    </message>
    <message>
        <source>Choose file to open</source>
        <translation>खोलने के लिए फ़ाइल चुनें</translation>
    </message>
    <message>
        <source>Choose file to save</source>
        <translation>सहेजने के लिए फ़ाइल चुनें</translation>
    </message>
    <message>
        <source>Choose file to print to</source>
        <translation>प्रिंट करने के लिए फ़ाइल चुनें</translation>
    </message>
    <message>
        <source>Pdf file (*.pdf)</source>
        <translation>PDF फ़ाइल (*.pdf)</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>सहेजना विफल</translation>
    </message>
    <message>
        <source>Cannot write to file %1</source>
        <translation>फ़ाइल %1 में लिखा नहीं जा सकता</translation>
    </message>
    <message>
        <source>[new]</source>
        <translation>[नया]</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>क्या आप सुनिश्चित हैं?</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>फ़ाइल खोलें</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>साफ़ करें</translation>
    </message>
    <message>
        <source>Save as ...</source>
        <translation>इस रूप में सहेजें ...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>प्रिंट</translation>
    </message>
</context>
<context>
    <name>TaTemplatesEditorWindowUi</name>
    <message>
        <source>Report Templates Editor</source>
        <translation>रिपोर्ट टेम्पलेट संपादक</translation>
    </message>
</context>
<context>
    <name>TaTextDocumentNodeOptionsWidget</name>
    <message>
        <source>Insert tag</source>
        <translation>टैग डालें</translation>
    </message>
    <message>
        <source>Choose image file</source>
        <translation>छवि फ़ाइल चुनें</translation>
    </message>
    <message>
        <source>Image file(*.png *.jpg *.gif *.tif *.bmp)</source>
        <translation>छवि फ़ाइल (*.png *.jpg *.gif *.tif *.bmp)</translation>
    </message>
</context>
<context>
    <name>TaTextDocumentNodeWidget</name>
    <message>
        <source>Text document</source>
        <translation>टेक्स्ट दस्तावेज़</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>टेक्स्ट</translation>
    </message>
</context>
<context>
    <name>TaWindowTitleBarUi</name>
    <message>
        <source>Frame</source>
        <translation>फ़्रेम</translation>
    </message>
    <message>
        <source>Window title</source>
        <translation>विंडो शीर्षक</translation>
    </message>
</context>
<context>
    <name>Tabulor</name>
    <message>
        <source>Statistics tools</source>
        <translation>सांख्यिकी टूल</translation>
    </message>
    <message>
        <source>Select Template File</source>
        <translation>टेम्पलेट फ़ाइल चुनें</translation>
    </message>
    <message>
        <source>Report Template File (*.rtp)</source>
        <translation>रिपोर्ट टेम्पलेट फ़ाइल (*.rtp)</translation>
    </message>
    <message>
        <source>No report template selected.</source>
        <translation>कोई रिपोर्ट टेम्पलेट नहीं चुना गया।</translation>
    </message>
</context>
</TS>
