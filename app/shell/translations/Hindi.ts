<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN">
<context>
    <name>BoundedFile</name>
    <message numerus="yes">
        <source>%1 holds %2&#xa0;byte(s), more than the %3 allowed</source>
        <translation>
            <numerusform>%1 में %2&#xa0;बाइट है, अनुमत %3 से अधिक</numerusform>
            <numerusform>%1 में %2&#xa0;बाइट हैं, अनुमत %3 से अधिक</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is larger than the %2&#xa0;byte(s) allowed</source>
        <translation>
            <numerusform>%1 अनुमत %2&#xa0;बाइट से बड़ा है</numerusform>
            <numerusform>%1 अनुमत %2&#xa0;बाइट से बड़ा है</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IniVariantCheck</name>
    <message>
        <source>an escape at byte %1 that cannot be decoded</source>
        <translation>बाइट %1 पर एक एस्केप जिसे डिकोड नहीं किया जा सकता</translation>
    </message>
    <message>
        <source>a variant value at byte %1 that ends before its type</source>
        <translation>बाइट %1 पर एक Variant मान जो अपने प्रकार से पहले समाप्त होता है</translation>
    </message>
    <message>
        <source>an escaped &quot;@&quot; at byte %1</source>
        <translation>बाइट %1 पर एस्केप किया गया “@”</translation>
    </message>
    <message>
        <source>a variant value of type %1 at byte %2, which settings do not hold</source>
        <translation>बाइट %2 पर प्रकार %1 का एक Variant मान, जिसे सेटिंग्स नहीं रखतीं</translation>
    </message>
</context>
<context>
    <name>PrefStorageIndividualOptions</name>
    <message>
        <source>High</source>
        <translation>उच्च</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>मध्यम</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>निम्न</translation>
    </message>
    <message>
        <source>Incorrect file name</source>
        <translation>गलत फ़ाइल नाम</translation>
    </message>
    <message>
        <source>No perrmision to write file or incorrect character(s) in the file components.</source>
        <translation>फ़ाइल लिखने की अनुमति नहीं है या फ़ाइल नाम के भागों में गलत वर्ण हैं।</translation>
    </message>
    <message>
        <source>Individual Save Options Info</source>
        <translation>व्यक्तिगत सहेजने के विकल्पों की जानकारी</translation>
    </message>
    <message>
        <source>Location: the folder the stills are saved in; choose it with Browse.

File name: up to three parts joined in the order you give them: the barcode or QR-code field, the letters-and-numbers field, and the name field with its three-digit start number. Order 0 leaves a part out; 1 to 3 make it the first to third part. The start number goes back to 001 when the name&apos;s content changes. The parts are joined with &quot;_&quot; automatically. Special characters that cannot stand in a file name are replaced by &quot;_&quot; and reported.

Image format: the file type of the stills and its options.

The two check boxes are off by default.</source>
        <translation>स्थान: वह फ़ोल्डर जिसमें स्थिर चित्र सहेजे जाते हैं; इसे ब्राउज़ से चुनें।

फ़ाइल नाम: अधिकतम तीन भाग, आपके दिए क्रम में जोड़े जाते हैं: बारकोड या QR-कोड फ़ील्ड, अक्षर-और-अंक फ़ील्ड, और तीन अंकों की प्रारंभ संख्या वाला नाम फ़ील्ड। क्रम 0 किसी भाग को छोड़ देता है; 1 से 3 उसे पहला से तीसरा भाग बनाते हैं। नाम की सामग्री बदलने पर प्रारंभ संख्या फिर से 001 हो जाती है। भाग अपने आप “_” से जोड़े जाते हैं। जो विशेष वर्ण फ़ाइल नाम में नहीं हो सकते, उन्हें “_” से बदल दिया जाता है और इसकी सूचना दी जाती है।

छवि फ़ॉर्मेट: स्थिर चित्रों का फ़ाइल प्रकार और उसके विकल्प।

दोनों चेक बॉक्स डिफ़ॉल्ट रूप से बंद रहते हैं।</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>फ़ोल्डर खोलें</translation>
    </message>
</context>
<context>
    <name>PrefStorageIndividualOptionsUi</name>
    <message>
        <source>File Save Settings</source>
        <translation>फ़ाइल सहेजने की सेटिंग्स</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>स्थान</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>ब्राउज़...</translation>
    </message>
    <message>
        <source>File Name (Prefix + 3-digit number)</source>
        <translation>फ़ाइल नाम (उपसर्ग + 3-अंकीय संख्या)</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>क्रम:</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>बारकोड</translation>
    </message>
    <message>
        <source>Letters | Numbers</source>
        <translation>अक्षर | अंक</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Start Number:</source>
        <translation>प्रारंभ संख्या:</translation>
    </message>
    <message>
        <source>Image Format</source>
        <translation>छवि फ़ॉर्मेट</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>प्रकार:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>विकल्प:</translation>
    </message>
    <message>
        <source>High</source>
        <translation>उच्च</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>मध्यम</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>निम्न</translation>
    </message>
    <message>
        <source>Show this dialog after capture</source>
        <translation>कैप्चर के बाद यह डायलॉग दिखाएँ</translation>
    </message>
    <message>
        <source>Create new target folder from file name</source>
        <translation>फ़ाइल नाम से नया लक्ष्य फ़ोल्डर बनाएँ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>सहायता</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Warning</source>
        <translation>चेतावनी</translation>
    </message>
    <message>
        <source>The previous settings could not be restored; the changes made in the preferences stay in force.
%1</source>
        <translation>पिछली सेटिंग्स पुनर्स्थापित नहीं की जा सकीं; प्राथमिकताओं में किए गए परिवर्तन लागू रहेंगे।
%1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>प्राथमिकताएँ</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Image count must be greater than 1!</source>
        <translation>छवि संख्या 1 से अधिक होनी चाहिए!</translation>
    </message>
    <message>
        <source>Duration must be greater than 0!</source>
        <translation>अवधि 0 से अधिक होनी चाहिए!</translation>
    </message>
    <message>
        <source>Duration must not exceed 24h!</source>
        <translation>अवधि 24 घंटे से अधिक नहीं होनी चाहिए!</translation>
    </message>
    <message>
        <source>Interval must be greater than expTime!</source>
        <translation>अंतराल एक्सपोज़र समय से अधिक होना चाहिए!</translation>
    </message>
    <message>
        <source>Duration too low or ImageCount too high!</source>
        <translation>अवधि बहुत कम है या छवि संख्या बहुत अधिक है!</translation>
    </message>
    <message>
        <source>Duration too low or Interval too high!</source>
        <translation>अवधि बहुत कम है या अंतराल बहुत अधिक है!</translation>
    </message>
    <message>
        <source>Frame %1</source>
        <translation>फ़्रेम %1</translation>
    </message>
</context>
<context>
    <name>StyleTheme</name>
    <message>
        <source>Theme %1 is invalid: %2 (line %3)</source>
        <translation>थीम %1 अमान्य है: %2 (पंक्ति %3)</translation>
    </message>
    <message>
        <source>Theme %1 is invalid: %2</source>
        <translation>थीम %1 अमान्य है: %2</translation>
    </message>
    <message>
        <source>document type declarations and entities are not allowed</source>
        <translation>दस्तावेज़ प्रकार घोषणाएँ और एंटिटी अनुमत नहीं हैं</translation>
    </message>
    <message>
        <source>the root element must be &lt;theme&gt;</source>
        <translation>मूल तत्व &lt;theme&gt; होना चाहिए</translation>
    </message>
    <message>
        <source>unexpected element &lt;%1&gt;</source>
        <translation>अनपेक्षित तत्व &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the colour name &quot;%1&quot; is not an identifier</source>
        <translation>रंग का नाम “%1” पहचानकर्ता नहीं है</translation>
    </message>
    <message>
        <source>the colour &quot;%1&quot; is defined twice</source>
        <translation>रंग “%1” दो बार परिभाषित है</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is not a colour</source>
        <translation>“%2” का “%1” कोई रंग नहीं है</translation>
    </message>
    <message>
        <source>more than %1 colours</source>
        <translation>%1 से अधिक रंग</translation>
    </message>
    <message>
        <source>it defines no colours</source>
        <translation>यह कोई रंग परिभाषित नहीं करता</translation>
    </message>
</context>
<context>
    <name>TaAbruptEnd</name>
    <message>
        <source>%1: the display ended, and the program with it.</source>
        <translation>%1: डिस्प्ले समाप्त हो गया, और उसके साथ प्रोग्राम भी।</translation>
    </message>
</context>
<context>
    <name>TaAppMenuBar</name>
    <message>
        <source>View</source>
        <translation>दृश्य</translation>
    </message>
    <message>
        <source>File</source>
        <translation>फ़ाइल</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>प्राथमिकताएँ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>इस रूप में सहेजें</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>प्रिंट</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>बाहर निकलें</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>प्रस्तुति मोड</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>ग्रिड</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>क्रॉसहेयर</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>सर्विस</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>Update Check</source>
        <translation>अपडेट जाँच</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>वेबसाइट</translation>
    </message>
    <message>
        <source>Log File</source>
        <translation>लॉग फ़ाइल</translation>
    </message>
    <message>
        <source>Show hidden dialogs</source>
        <translation>छिपे हुए डायलॉग दिखाएँ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>परिचय</translation>
    </message>
    <message>
        <source>Service Mode</source>
        <translation>सर्विस मोड</translation>
    </message>
    <message>
        <source>General</source>
        <translation>सामान्य</translation>
    </message>
    <message>
        <source>Local camera</source>
        <translation>स्थानीय कैमरा</translation>
    </message>
    <message>
        <source>Storage Options</source>
        <translation>संग्रहण विकल्प</translation>
    </message>
    <message>
        <source>Device Configuration</source>
        <translation>डिवाइस कॉन्फ़िगरेशन</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>स्टेटस बार</translation>
    </message>
    <message>
        <source>Elements of Style</source>
        <translation>शैली के तत्व</translation>
    </message>
    <message>
        <source>Additional Services</source>
        <translation>अतिरिक्त सेवाएँ</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>जानकारी</translation>
    </message>
    <message>
        <source>To activate/deactivate service mode, restart the application!</source>
        <translation>सर्विस मोड सक्रिय/निष्क्रिय करने के लिए एप्लिकेशन पुनः आरंभ करें!</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>संस्करण:</translation>
    </message>
    <message>
        <source>Licenses ...</source>
        <translation>लाइसेंस ...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Error: License file not found in installation location.</source>
        <translation>त्रुटि: इंस्टॉलेशन स्थान में लाइसेंस फ़ाइल नहीं मिली।</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>लाइसेंस</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>चेतावनी</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>डिफ़ॉल्ट</translation>
    </message>
    <message>
        <source>Last Session</source>
        <translation>पिछला सत्र</translation>
    </message>
    <message>
        <source>User Profiles</source>
        <translation>उपयोगकर्ता प्रोफ़ाइलें</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>User Profile: </source>
        <translation>उपयोगकर्ता प्रोफ़ाइल: </translation>
    </message>
    <message>
        <source>Profile name settings</source>
        <translation>प्रोफ़ाइल नाम सेटिंग्स</translation>
    </message>
    <message>
        <source>New profile name:</source>
        <translation>नई प्रोफ़ाइल का नाम:</translation>
    </message>
    <message>
        <source>Password for protected profile?</source>
        <translation>सुरक्षित प्रोफ़ाइल का पासवर्ड?</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>पासवर्ड:</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete profile because of wrong password!</source>
        <translation>गलत पासवर्ड के कारण प्रोफ़ाइल हटाई नहीं जा सकी!</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete profile!</source>
        <translation>प्रोफ़ाइल हटाई नहीं जा सकी!</translation>
    </message>
    <message>
        <source>Cannot save %1: files of this type cannot be written.</source>
        <translation>%1 सहेजा नहीं जा सकता: इस प्रकार की फ़ाइलें लिखी नहीं जा सकतीं।</translation>
    </message>
    <message>
        <source>The last %1 session was not properely closed. Do you want to use settings from the last succesful session? If &apos;No&apos; is selected, then the session will use the recent settings.</source>
        <translation>पिछला %1 सत्र ठीक से बंद नहीं हुआ था। क्या आप पिछले सफल सत्र की सेटिंग्स का उपयोग करना चाहते हैं? “नहीं” चुनने पर सत्र हाल की सेटिंग्स का उपयोग करेगा।</translation>
    </message>
    <message>
        <source>Overwriting settings</source>
        <translation>सेटिंग्स अधिलेखित हो रही हैं</translation>
    </message>
    <message>
        <source>Current settings wil be overwritten by values from the chosen profile!
If you want to preserve them, then press &apos;Cancel&apos;
and store in a new profile.</source>
        <translation>वर्तमान सेटिंग्स चुनी गई प्रोफ़ाइल के मानों से अधिलेखित हो जाएँगी!
यदि आप उन्हें बचाना चाहते हैं, तो “रद्द करें” दबाएँ
और उन्हें नई प्रोफ़ाइल में संग्रहीत करें।</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>अधिलेखित करें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Please enter a name for the profile.</source>
        <translation>कृपया प्रोफ़ाइल के लिए नाम दर्ज करें।</translation>
    </message>
    <message>
        <source>A profile name cannot hold &quot;/&quot; or &quot;\&quot;.</source>
        <translation>प्रोफ़ाइल नाम में “/” या “\” नहीं हो सकता।</translation>
    </message>
    <message>
        <source>A profile name cannot start with a dot or hold &quot;..&quot;.</source>
        <translation>प्रोफ़ाइल नाम बिंदु से शुरू नहीं हो सकता और उसमें “..” नहीं हो सकता।</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; belongs to the settings of this session; please choose another name.</source>
        <translation>नाम “%1” इस सत्र की सेटिंग्स का है; कृपया कोई दूसरा नाम चुनें।</translation>
    </message>
    <message>
        <source>Couldn&apos;t overwrite protected profile!</source>
        <translation>सुरक्षित प्रोफ़ाइल अधिलेखित नहीं की जा सकी!</translation>
    </message>
    <message>
        <source>Password for profile?</source>
        <translation>प्रोफ़ाइल का पासवर्ड?</translation>
    </message>
    <message>
        <source>A profile password may hold only letters, digits and signs of the Latin-1 character set. The profile was not stored.</source>
        <translation>प्रोफ़ाइल पासवर्ड में केवल Latin-1 वर्ण सेट के अक्षर, अंक और चिह्न हो सकते हैं। प्रोफ़ाइल संग्रहीत नहीं की गई।</translation>
    </message>
</context>
<context>
    <name>TaCameraHandler</name>
    <message>
        <source>High video quality is activated. Video frame rate may decrease if not enough hardware resources!</source>
        <translation>उच्च वीडियो गुणवत्ता सक्रिय है। पर्याप्त हार्डवेयर संसाधन न होने पर वीडियो फ़्रेम दर घट सकती है!</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>रुका हुआ</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>ऑफ़लाइन</translation>
    </message>
    <message>
        <source>LensChange</source>
        <translation>लेंस परिवर्तन</translation>
    </message>
    <message>
        <source>Have you changed the lens? If so, make sure the proper objective calibration is selected.</source>
        <translation>क्या आपने लेंस बदला है? यदि हाँ, तो सुनिश्चित करें कि सही ऑब्जेक्टिव कैलिब्रेशन चुना गया है।</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>चेतावनी</translation>
    </message>
    <message>
        <source>Make sure, that the correct calibration has been selected.
Proceed?</source>
        <translation>सुनिश्चित करें कि सही कैलिब्रेशन चुना गया है।
आगे बढ़ें?</translation>
    </message>
    <message>
        <source>TimeLapse</source>
        <translation>टाइम-लैप्स</translation>
    </message>
    <message>
        <source>Calibration will be used.
</source>
        <translation>यह कैलिब्रेशन उपयोग किया जाएगा।
</translation>
    </message>
    <message>
        <source>You have set the calibration to: %1.
</source>
        <translation>आपने कैलिब्रेशन सेट किया है: %1.
</translation>
    </message>
    <message>
        <source>Single shot</source>
        <translation>एकल शॉट</translation>
    </message>
    <message>
        <source>Take picture failed</source>
        <translation>चित्र लेना विफल</translation>
    </message>
    <message>
        <source>Take picture failed. Try it again!</source>
        <translation>चित्र लेना विफल। फिर से प्रयास करें!</translation>
    </message>
    <message>
        <source>Take picture failed. Cannot read image.</source>
        <translation>चित्र लेना विफल। छवि पढ़ी नहीं जा सकती।</translation>
    </message>
    <message>
        <source>Image format unsupported. Cannot decode image.</source>
        <translation>छवि फ़ॉर्मेट समर्थित नहीं है। छवि डिकोड नहीं की जा सकती।</translation>
    </message>
    <message>
        <source>Decode failed</source>
        <translation>डिकोड विफल</translation>
    </message>
    <message>
        <source>Take picture failed. Cannot write image.</source>
        <translation>चित्र लेना विफल। छवि लिखी नहीं जा सकती।</translation>
    </message>
    <message>
        <source>Starting Timelapse failed</source>
        <translation>टाइम-लैप्स शुरू करना विफल</translation>
    </message>
    <message>
        <source>Starting Timelapse not possible because AutoSave is not activated!</source>
        <translation>टाइम-लैप्स शुरू नहीं हो सकता क्योंकि ऑटो-सेव सक्रिय नहीं है!</translation>
    </message>
    <message>
        <source>The camera was switched off.</source>
        <translation>कैमरा बंद कर दिया गया।</translation>
    </message>
    <message>
        <source>The connection to the camera server was lost.</source>
        <translation>कैमरा सर्वर से संपर्क टूट गया।</translation>
    </message>
    <message>
        <source>The camera was lost.</source>
        <translation>कैमरा अब उपलब्ध नहीं है।</translation>
    </message>
    <message>
        <source>Take picture failed. The camera did not take the still.</source>
        <translation>चित्र लेना विफल। कैमरे ने स्थिर चित्र नहीं लिया।</translation>
    </message>
    <message>
        <source>Take picture failed. The camera did not take the still:
%1</source>
        <translation>चित्र लेना विफल। कैमरे ने स्थिर चित्र नहीं लिया:
%1</translation>
    </message>
    <message>
        <source>Time-lapse ended</source>
        <translation>टाइम-लैप्स समाप्त</translation>
    </message>
    <message>
        <source>The time-lapse series has ended before its first still. %1</source>
        <translation>टाइम-लैप्स श्रृंखला अपने पहले स्थिर चित्र से पहले समाप्त हो गई। %1</translation>
    </message>
    <message>
        <source>The time-lapse series has ended. %1
Stills kept: %2 of %3 in %4</source>
        <translation>टाइम-लैप्स श्रृंखला समाप्त हो गई। %1
रखे गए स्थिर चित्र: %3 में से %2, %4 में</translation>
    </message>
    <message>
        <source>%1 (%2 of %3 stills taken)</source>
        <translation>%1 (%3 में से %2 स्थिर चित्र लिए गए)</translation>
    </message>
    <message>
        <source>Capture not started</source>
        <translation>कैप्चर शुरू नहीं हुआ</translation>
    </message>
    <message>
        <source>The stage did not report that it stands within %1&#xa0;s of the move its entry sent it, so nothing was captured.</source>
        <translation>स्टेज ने अपनी प्रविष्टि द्वारा भेजी गई गति के %1&#xa0;से. के भीतर रुकने की सूचना नहीं दी, इसलिए कुछ भी कैप्चर नहीं किया गया।</translation>
    </message>
    <message>
        <source>Stage moving</source>
        <translation>स्टेज चल रहा है</translation>
    </message>
</context>
<context>
    <name>TaDataFolderCheck</name>
    <message>
        <source>The data folder %1 cannot be written: %2</source>
        <translation>डेटा फ़ोल्डर %1 में लिखा नहीं जा सकता: %2</translation>
    </message>
</context>
<context>
    <name>TaDeviceConfigurationPage</name>
    <message>
        <source>Select the camera to use. Its device set is activated and live video starts.</source>
        <translation>उपयोग करने के लिए कैमरा चुनें। उसका डिवाइस सेट सक्रिय होता है और लाइव वीडियो शुरू होता है।</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>कैमरा</translation>
    </message>
    <message>
        <source>Camera selection</source>
        <translation>कैमरा चयन</translation>
    </message>
    <message>
        <source>Select the camera to use.</source>
        <translation>उपयोग करने के लिए कैमरा चुनें।</translation>
    </message>
    <message>
        <source>Device Configuration</source>
        <translation>डिवाइस कॉन्फ़िगरेशन</translation>
    </message>
</context>
<context>
    <name>TaDeviceEntry</name>
    <message>
        <source>%1 is outside the range %2 to %3 and was not taken.</source>
        <translation>%1 सीमा %2 से %3 के बाहर है और स्वीकार नहीं किया गया।</translation>
    </message>
    <message>
        <source>Type a number from %1 to %2.</source>
        <translation>%1 से %2 तक की कोई संख्या लिखें।</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number and was not taken. Type one from %2 to %3.</source>
        <translation>“%1” पूर्ण संख्या नहीं है और स्वीकार नहीं किया गया। %2 से %3 तक की कोई संख्या लिखें।</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number with at most %2 decimals and was not taken. Type one from %3 to %4.</source>
        <translation>“%1” अधिकतम %2 दशमलव स्थानों वाली संख्या नहीं है और स्वीकार नहीं किया गया। %3 से %4 तक की कोई संख्या लिखें।</translation>
    </message>
    <message>
        <source>%1 was not taken.</source>
        <translation>%1 स्वीकार नहीं किया गया।</translation>
    </message>
    <message>
        <source>This field&apos;s decimal sign is &quot;%1&quot;.</source>
        <translation>इस फ़ील्ड का दशमलव चिह्न “%1” है।</translation>
    </message>
</context>
<context>
    <name>TaDeviceSetManager</name>
    <message>
        <source>Camera &quot;%1&quot; is not connected. It becomes active as soon as it is found.</source>
        <translation>कैमरा “%1” कनेक्ट नहीं है। मिलते ही यह सक्रिय हो जाएगा।</translation>
    </message>
    <message>
        <source>Cannot start live video</source>
        <translation>लाइव वीडियो प्रारंभ नहीं किया जा सकता</translation>
    </message>
    <message>
        <source>Cannot stop live video</source>
        <translation>लाइव वीडियो रोका नहीं जा सकता</translation>
    </message>
    <message>
        <source>The camera did not start the still</source>
        <translation>कैमरे ने स्थिर चित्र शुरू नहीं किया</translation>
    </message>
    <message>
        <source>The camera did not start the slow-motion recording</source>
        <translation>कैमरे ने स्लो मोशन रिकॉर्डिंग शुरू नहीं की</translation>
    </message>
    <message>
        <source>The camera did not start the recording</source>
        <translation>कैमरे ने रिकॉर्डिंग शुरू नहीं की</translation>
    </message>
</context>
<context>
    <name>TaEndOfRun</name>
    <message>
        <source>%1 ends: the signal %2 asked it to.</source>
        <translation>%1 समाप्त हो रहा है: सिग्नल %2 ने ऐसा कहा।</translation>
    </message>
    <message>
        <source>%1 closes.</source>
        <translation>%1 बंद हो रहा है।</translation>
    </message>
    <message>
        <source>Finished and kept: %1.</source>
        <translation>पूरा करके रखा गया: %1।</translation>
    </message>
    <message>
        <source>Not finished: %1.</source>
        <translation>पूरा नहीं हुआ: %1।</translation>
    </message>
    <message>
        <source>Time-lapse series cut short: %1.</source>
        <translation>बीच में रोकी गई टाइम-लैप्स श्रृंखलाएँ: %1।</translation>
    </message>
    <message>
        <source>The program does not wait for what was not finished.</source>
        <translation>प्रोग्राम उसकी प्रतीक्षा नहीं करता जो पूरा नहीं हुआ।</translation>
    </message>
    <message>
        <source>The close did not end within %1&#xa0;s: the program ends without it.</source>
        <translation>बंद करना %1&#xa0;s में पूरा नहीं हुआ: प्रोग्राम उसके बिना समाप्त होता है।</translation>
    </message>
    <message>
        <source>The settings of this session could not be stored (%1), nor kept for the next start: they are lost.</source>
        <translation>इस सत्र की सेटिंग्स सहेजी नहीं जा सकीं (%1), न ही अगली बार शुरू करने के लिए रखी जा सकीं: वे खो गई हैं।</translation>
    </message>
    <message>
        <source>The settings of this session could not be stored (%1). They stay in %2, which the next start offers.</source>
        <translation>इस सत्र की सेटिंग्स सहेजी नहीं जा सकीं (%1)। वे %2 में रहती हैं, जिन्हें अगली बार शुरू करने पर प्रस्तुत किया जाता है।</translation>
    </message>
    <message>
        <source>The settings of this session could not be stored.</source>
        <translation>इस सत्र की सेटिंग्स सहेजी नहीं जा सकीं।</translation>
    </message>
    <message>
        <source>The settings of this session stay in %1, which the next start offers.</source>
        <translation>इस सत्र की सेटिंग्स %1 में रहती हैं, जिन्हें अगली बार शुरू करने पर प्रस्तुत किया जाता है।</translation>
    </message>
</context>
<context>
    <name>TaFileDialogTexts</name>
    <message numerus="yes">
        <source>%n&#xa0;byte(s)</source>
        <comment>size of a file in Qt&apos;s file dialog</comment>
        <translation>
            <numerusform>%n&#xa0;बाइट</numerusform>
            <numerusform>%n&#xa0;बाइट</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaGsManipPointer</name>
    <message>
        <source>Change objects</source>
        <translation>ऑब्जेक्ट बदलें</translation>
    </message>
    <message>
        <source>Delete objects</source>
        <translation>ऑब्जेक्ट हटाएँ</translation>
    </message>
</context>
<context>
    <name>TaGuiChBoxDialog</name>
    <message>
        <source>Don&apos;t display again</source>
        <translation>फिर न दिखाएँ</translation>
    </message>
</context>
<context>
    <name>TaGuiCustomStatBox</name>
    <message>
        <source>Description</source>
        <translation>विवरण</translation>
    </message>
    <message>
        <source>Description: the text stored with the next image</source>
        <translation>विवरण: अगली छवि के साथ संग्रहीत टेक्स्ट</translation>
    </message>
</context>
<context>
    <name>TaGuiHeaderWindow</name>
    <message>
        <source>Video</source>
        <translation>वीडियो</translation>
    </message>
    <message>
        <source>Lens (objective): </source>
        <translation>लेंस (ऑब्जेक्टिव): </translation>
    </message>
</context>
<context>
    <name>TaGuiHeaderWindowUi</name>
    <message>
        <source>Magnifier/Selection/Hand Tool</source>
        <translation>मैग्निफ़ायर/चयन/हैंड टूल</translation>
    </message>
    <message>
        <source>Rec/Live</source>
        <translation>रिकॉर्ड/लाइव</translation>
    </message>
    <message>
        <source>Fit to screen/1:1</source>
        <translation>स्क्रीन में फ़िट/1:1</translation>
    </message>
    <message>
        <source>Live (fps)</source>
        <translation>लाइव (फ़्रेम/से.)</translation>
    </message>
    <message>
        <source>Current framerate can be hardware limited!</source>
        <translation>वर्तमान फ़्रेम दर हार्डवेयर द्वारा सीमित हो सकती है!</translation>
    </message>
    <message>
        <source>Current framerate can be hardware limited! set framerate limit in Preferences-&gt;Device configuration to lower the CPU usage.</source>
        <translation>वर्तमान फ़्रेम दर हार्डवेयर द्वारा सीमित हो सकती है! CPU उपयोग घटाने के लिए प्राथमिकताएँ-&gt;डिवाइस कॉन्फ़िगरेशन में फ़्रेम दर सीमा सेट करें।</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ज़ूम</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>ऑफ़लाइन</translation>
    </message>
</context>
<context>
    <name>TaGuiMainWindow</name>
    <message>
        <source>Quit Application</source>
        <translation>एप्लिकेशन से बाहर निकलें</translation>
    </message>
    <message>
        <source>Recording is in progress. Are you sure you want to quit the application?. 
All unsaved data will be lost</source>
        <translation>रिकॉर्डिंग जारी है। क्या आप वाकई एप्लिकेशन से बाहर निकलना चाहते हैं? 
सभी असहेजा डेटा खो जाएगा</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the application? 
All existing measurements and annotations will be lost</source>
        <translation>क्या आप वाकई एप्लिकेशन से बाहर निकलना चाहते हैं? 
सभी मौजूदा माप और एनोटेशन खो जाएँगे</translation>
    </message>
    <message>
        <source>Loading language translations...</source>
        <translation>भाषा अनुवाद लोड हो रहे हैं...</translation>
    </message>
    <message>
        <source>Creating graphics...</source>
        <translation>ग्राफ़िक्स बनाए जा रहे हैं...</translation>
    </message>
    <message>
        <source>Loading plugins...</source>
        <translation>प्लगइन लोड हो रहे हैं...</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>हेडर</translation>
    </message>
    <message>
        <source>Initializing cameras and devices...</source>
        <translation>कैमरे और डिवाइस इनिशियलाइज़ हो रहे हैं...</translation>
    </message>
    <message>
        <source>Finalizing...</source>
        <translation>अंतिम रूप दिया जा रहा है...</translation>
    </message>
</context>
<context>
    <name>TaGuiSloMoVideo</name>
    <message>
        <source>Slow motion video</source>
        <translation>स्लो मोशन वीडियो</translation>
    </message>
</context>
<context>
    <name>TaGuiSloMoVideoUi</name>
    <message>
        <source>Resolution</source>
        <translation>रिज़ॉल्यूशन</translation>
    </message>
    <message>
        <source>Rec. time</source>
        <translation>रिक. समय</translation>
    </message>
    <message>
        <source>Slowdown</source>
        <translation>धीमापन</translation>
    </message>
    <message>
        <source>Max duration time to record</source>
        <translation>रिकॉर्डिंग की अधिकतम अवधि</translation>
    </message>
    <message>
        <source>Specify the maximum duration in seconds for slow motion recording.</source>
        <translation>स्लो मोशन रिकॉर्डिंग की अधिकतम अवधि सेकंड में बताएँ।</translation>
    </message>
    <message>
        <source>Recorded video slowdown ratio</source>
        <translation>रिकॉर्ड किए गए वीडियो का धीमापन अनुपात</translation>
    </message>
    <message>
        <source>Slowdown ratio of the recorded video compared to the camera input. This is an alternative to record Fps. Both values are related.</source>
        <translation>कैमरा इनपुट की तुलना में रिकॉर्ड किए गए वीडियो का धीमापन अनुपात। यह रिकॉर्ड fps का विकल्प है; दोनों मान परस्पर संबंधित हैं।</translation>
    </message>
    <message>
        <source>s</source>
        <translation>&#xa0;से.</translation>
    </message>
</context>
<context>
    <name>TaGuiSnapshotUi</name>
    <message>
        <source>If checked, recorded image will be taken quickly from the live view stream instead of making camera shot.</source>
        <translation>चेक करने पर, कैमरा शॉट लेने के बजाय लाइव दृश्य स्ट्रीम से छवि तुरंत ली जाएगी।</translation>
    </message>
    <message>
        <source>Fast Snap</source>
        <translation>फ़ास्ट स्नैप</translation>
    </message>
    <message>
        <source>Fast record on/off</source>
        <translation>फ़ास्ट रिकॉर्ड चालू/बंद</translation>
    </message>
</context>
<context>
    <name>TaGuiStatusBar</name>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>पूर्ववत करें</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>फिर से करें</translation>
    </message>
    <message>
        <source>1&#xa0;px = %1&#xa0;µm</source>
        <translation>1&#xa0;px = %1&#xa0;µm</translation>
    </message>
    <message>
        <source>Not calibrated</source>
        <translation>कैलिब्रेट नहीं</translation>
    </message>
</context>
<context>
    <name>TaGuiTimeLapseUi</name>
    <message>
        <source>Image Count</source>
        <translation>छवि संख्या</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>अवधि</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>अंतराल</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>विलंब</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>शेष समय</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>शेष छवियाँ</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>रिज़ॉल्यूशन</translation>
    </message>
    <message>
        <source>h</source>
        <translation>घं.</translation>
    </message>
    <message>
        <source>m</source>
        <translation>मि.</translation>
    </message>
    <message>
        <source>s</source>
        <translation>से.</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>मि.से.</translation>
    </message>
</context>
<context>
    <name>TaGuiTitleBarStripUi</name>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>PELMORA ORVANTA</source>
        <translation>PELMORA ORVANTA</translation>
    </message>
</context>
<context>
    <name>TaGuiToolBarUi</name>
    <message>
        <source>Open / Collapse Toolbar</source>
        <translation>टूलबार खोलें / समेटें</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>सहायता</translation>
    </message>
</context>
<context>
    <name>TaGuiVideoUi</name>
    <message>
        <source>Time:</source>
        <translation>समय:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>रिज़ॉल्यूशन:</translation>
    </message>
</context>
<context>
    <name>TaGuiViewTitleUi</name>
    <message>
        <source>Form</source>
        <translation>फ़ॉर्म</translation>
    </message>
</context>
<context>
    <name>TaProfileStore</name>
    <message>
        <source>Cannot read settings profile: %1. The current settings stay in force.</source>
        <translation>सेटिंग्स प्रोफ़ाइल पढ़ी नहीं जा सकती: %1। वर्तमान सेटिंग्स लागू रहेंगी।</translation>
    </message>
    <message>
        <source>Cannot read settings profile: %1. This session uses the default settings and does not replace the stored ones.</source>
        <translation>सेटिंग्स प्रोफ़ाइल पढ़ी नहीं जा सकती: %1। यह सत्र डिफ़ॉल्ट सेटिंग्स का उपयोग करता है और संग्रहीत सेटिंग्स को नहीं बदलता।</translation>
    </message>
    <message>
        <source>Cannot create profile file: %1 (%2)</source>
        <translation>प्रोफ़ाइल फ़ाइल नहीं बनाई जा सकती: %1 (%2)</translation>
    </message>
    <message>
        <source>The refused profile is kept as %1.</source>
        <translation>अस्वीकृत प्रोफ़ाइल %1 के रूप में रखी गई है।</translation>
    </message>
</context>
<context>
    <name>TaRefusalText</name>
    <message>
        <source>%1 %2</source>
        <comment>a sentence that refuses, then the sentence of its reason: joined as the language writes two sentences one after the other</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>TaSecPanelGsView</name>
    <message>
        <source>The workspace area. Use for images view and manipulation.</source>
        <translation>कार्यक्षेत्र। छवियाँ देखने और संसाधित करने के लिए उपयोग करें।</translation>
    </message>
</context>
<context>
    <name>TaSecPanelManipMain</name>
    <message>
        <source>The file does not exist.</source>
        <translation>फ़ाइल मौजूद नहीं है।</translation>
    </message>
    <message>
        <source>Only image files can be shown here: %1.</source>
        <translation>यहाँ केवल छवि फ़ाइलें दिखाई जा सकती हैं: %1।</translation>
    </message>
    <message>
        <source>The file is on another computer (%1): only files of this computer are shown here.</source>
        <translation>फ़ाइल किसी दूसरे कंप्यूटर (%1) पर है: यहाँ केवल इसी कंप्यूटर की फ़ाइलें दिखाई जाती हैं।</translation>
    </message>
</context>
<context>
    <name>TaSingleInstanceGuard</name>
    <message>
        <source>Cannot create the data folder %1: %2</source>
        <translation>डेटा फ़ोल्डर %1 बनाया नहीं जा सकता: %2</translation>
    </message>
    <message>
        <source>Cannot lock the data folder %1 (%2), nor the file %3 in it (%4)</source>
        <translation>डेटा फ़ोल्डर %1 (%2) लॉक नहीं किया जा सकता, न ही उसमें फ़ाइल %3 (%4)</translation>
    </message>
</context>
<context>
    <name>TaSnapshotMediaSaver</name>
    <message>
        <source>Created by: %1 %2 ver. %3</source>
        <translation>निर्माता: %1 %2 संस्करण %3</translation>
    </message>
    <message>
        <source>The program closed before the still was named; it is saved as %1</source>
        <translation>स्थिर चित्र का नाम रखे जाने से पहले प्रोग्राम बंद हो गया; इसे %1 के रूप में सहेजा गया है</translation>
    </message>
    <message>
        <source>File save error: %1</source>
        <translation>फ़ाइल सहेजने में त्रुटि: %1</translation>
    </message>
    <message>
        <source>Image save error: %1</source>
        <translation>छवि सहेजने में त्रुटि: %1</translation>
    </message>
    <message>
        <source>Freetype conversion returned null image</source>
        <translation>Freetype रूपांतरण ने खाली छवि लौटाई</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Image format not supported</source>
        <translation>छवि फ़ॉर्मेट समर्थित नहीं है</translation>
    </message>
    <message>
        <source>Invalid file name: %1</source>
        <translation>अमान्य फ़ाइल नाम: %1</translation>
    </message>
    <message>
        <source>File already exist</source>
        <translation>फ़ाइल पहले से मौजूद है</translation>
    </message>
    <message>
        <source>File %1 already exist</source>
        <translation>फ़ाइल %1 पहले से मौजूद है</translation>
    </message>
    <message>
        <source>Do you want to override existing file?</source>
        <translation>क्या आप मौजूदा फ़ाइल अधिलेखित करना चाहते हैं?</translation>
    </message>
    <message>
        <source>Current kernel image returned empty proxy</source>
        <translation>वर्तमान कर्नेल छवि ने खाली प्रॉक्सी लौटाई</translation>
    </message>
    <message>
        <source>Current kernel image completed empty proxy image</source>
        <translation>वर्तमान कर्नेल छवि ने खाली प्रॉक्सी छवि पूरी की</translation>
    </message>
    <message>
        <source>Timeout reached while trying to push image into the save queue</source>
        <translation>छवि को सहेजने की कतार में डालते समय टाइमआउट हो गया</translation>
    </message>
    <message>
        <source>the stills being saved</source>
        <translation>सहेजी जा रही स्थिर छवियाँ</translation>
    </message>
    <message>
        <source>Not finished: %1.</source>
        <translation>पूरा नहीं हुआ: %1।</translation>
    </message>
</context>
<context>
    <name>TaSnapshotMode</name>
    <message>
        <source>Still</source>
        <translation>स्थिर चित्र</translation>
    </message>
</context>
<context>
    <name>TaSplitViewHandler</name>
    <message>
        <source>Split image view</source>
        <translation>विभाजित छवि दृश्य</translation>
    </message>
    <message>
        <source>Cannot compose the exported image: %1</source>
        <translation>निर्यात की जाने वाली छवि नहीं बनाई जा सकती: %1</translation>
    </message>
    <message>
        <source>%1 is not shown.</source>
        <translation>%1 नहीं दिखाई गई।</translation>
    </message>
</context>
<context>
    <name>TaStillBurnIn</name>
    <message>
        <source>Burn measurements into the still</source>
        <translation>माप को स्थिर चित्र में अंकित करें</translation>
    </message>
</context>
<context>
    <name>TaStillsUnderWay</name>
    <message>
        <source>%1 (not begun in %2&#xa0;s)</source>
        <translation>%1 (%2&#xa0;s में शुरू नहीं हुआ)</translation>
    </message>
    <message>
        <source>%1 (not finished in %2&#xa0;s; %3&#xa0;MB of it were written)</source>
        <translation>%1 (%2&#xa0;s में पूरा नहीं हुआ; %3&#xa0;MB लिखा गया)</translation>
    </message>
</context>
<context>
    <name>TaStyleChoice</name>
    <message>
        <source>No theme of the style %1 can be read, so the tool buttons are drawn without their pictures. The theme &quot;%2&quot; was refused: %3</source>
        <translation>शैली %1 की कोई भी थीम पढ़ी नहीं जा सकती, इसलिए टूल बटन अपने चित्रों के बिना दिखाए जाते हैं। थीम “%2” अस्वीकार कर दी गई: %3</translation>
    </message>
    <message>
        <source>The styles folder %1 doesn&apos;t exist or contains no styles</source>
        <translation>शैलियों का फ़ोल्डर %1 मौजूद नहीं है या उसमें कोई शैली नहीं है</translation>
    </message>
    <message>
        <source>The &apos;themes&apos; folder for the selected style: %1 doesn&apos;t exist or contains no themes</source>
        <translation>चुनी गई शैली %1 का “themes” फ़ोल्डर मौजूद नहीं है या उसमें कोई थीम नहीं है</translation>
    </message>
</context>
<context>
    <name>TaToolBase</name>
    <message>
        <source>Reset</source>
        <translation>रीसेट</translation>
    </message>
    <message>
        <source>Fold / unfold</source>
        <translation>समेटें / फैलाएँ</translation>
    </message>
</context>
<context>
    <name>TaVideoRecording</name>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 पहले से मौजूद है।
क्या आप इसे बदलना चाहते हैं?</translation>
    </message>
    <message>
        <source>Cannot record</source>
        <translation>रिकॉर्ड नहीं किया जा सकता</translation>
    </message>
    <message>
        <source>Recording not possible or selected compressor incompatible with camera media.</source>
        <translation>रिकॉर्डिंग संभव नहीं है या चुना गया कंप्रेसर कैमरा मीडिया के साथ असंगत है।</translation>
    </message>
    <message>
        <source>The recording has ended. %1
The video recorded until then is kept in %2</source>
        <translation>रिकॉर्डिंग समाप्त हो गई। %1
तब तक रिकॉर्ड किया गया वीडियो %2 में रखा गया है</translation>
    </message>
    <message>
        <source>The recording has ended. %1
No video file was kept.</source>
        <translation>रिकॉर्डिंग समाप्त हो गई। %1
कोई वीडियो फ़ाइल नहीं रखी गई।</translation>
    </message>
    <message>
        <source>Recording ended</source>
        <translation>रिकॉर्डिंग समाप्त</translation>
    </message>
    <message>
        <source>The recording has ended: %1.
The video recorded until then is kept in %2</source>
        <translation>रिकॉर्डिंग समाप्त हो गई: %1।
तब तक रिकॉर्ड किया गया वीडियो %2 में रखा गया है</translation>
    </message>
    <message>
        <source>The recording has ended: %1.
No video file was kept.</source>
        <translation>रिकॉर्डिंग समाप्त हो गई: %1।
कोई वीडियो फ़ाइल नहीं रखी गई।</translation>
    </message>
    <message>
        <source>Recording cannot be started:
%1</source>
        <translation>रिकॉर्डिंग शुरू नहीं की जा सकती:
%1</translation>
    </message>
</context>
<context>
    <name>TaZuGsView</name>
    <message>
        <source>The workspace area. Use for images view and manipulation.</source>
        <translation>कार्यक्षेत्र। छवियाँ देखने और संसाधित करने के लिए उपयोग करें।</translation>
    </message>
</context>
<context>
    <name>TimeLapseMode</name>
    <message>
        <source>Timelapse</source>
        <translation>टाइम-लैप्स</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>चेतावनी</translation>
    </message>
</context>
<context>
    <name>VideoMode</name>
    <message>
        <source>Video</source>
        <translation>वीडियो</translation>
    </message>
</context>
<context>
    <name>ZuFileError</name>
    <message>
        <source>access is denied</source>
        <translation>पहुँच अस्वीकृत है</translation>
    </message>
    <message>
        <source>the file or folder does not exist</source>
        <translation>फ़ाइल या फ़ोल्डर मौजूद नहीं है</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>पथ का एक भाग फ़ोल्डर नहीं है</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>यह एक फ़ोल्डर है</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>डिस्क भरी हुई है</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>डिस्क कोटा समाप्त हो गया है</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>फ़ाइल बहुत बड़ी है</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>डिस्क केवल पढ़ने योग्य है</translation>
    </message>
    <message>
        <source>the disk reports an input/output error</source>
        <translation>डिस्क इनपुट/आउटपुट त्रुटि की सूचना देती है</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>नाम बहुत लंबा है</translation>
    </message>
    <message>
        <source>the path holds too many symbolic links</source>
        <translation>पथ में बहुत अधिक प्रतीकात्मक लिंक हैं</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>बहुत अधिक फ़ाइलें खुली हैं</translation>
    </message>
    <message>
        <source>the file is in use</source>
        <translation>फ़ाइल उपयोग में है</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>पर्याप्त मेमोरी नहीं है</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>फ़ाइल पढ़ी नहीं जा सकती</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 पढ़ी नहीं जा सकती: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 लिखी नहीं जा सकती: %2</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 एक फ़ाइल है, फ़ोल्डर नहीं</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <translation>फ़ोल्डर %1 बनाया नहीं जा सकता: %2</translation>
    </message>
    <message>
        <source>the writing was broken off</source>
        <translation>लिखना बीच में रोक दिया गया</translation>
    </message>
    <message>
        <source>the disk does not allow this name or operation</source>
        <translation>डिस्क इस नाम या इस क्रिया की अनुमति नहीं देती</translation>
    </message>
    <message>
        <source>the disk does not support this operation</source>
        <translation>डिस्क इस क्रिया का समर्थन नहीं करती</translation>
    </message>
    <message>
        <source>no locks are available on the disk</source>
        <translation>डिस्क पर कोई लॉक उपलब्ध नहीं है</translation>
    </message>
    <message>
        <source>the network disk no longer knows the file</source>
        <translation>नेटवर्क डिस्क अब इस फ़ाइल को नहीं पहचानती</translation>
    </message>
    <message>
        <source>the disk did not answer in time</source>
        <translation>डिस्क ने समय पर उत्तर नहीं दिया</translation>
    </message>
    <message>
        <source>the device is not available</source>
        <translation>डिवाइस उपलब्ध नहीं है</translation>
    </message>
    <message>
        <source>the system reports: %1 (error %2)</source>
        <translation>सिस्टम सूचना देता है: %1 (त्रुटि %2)</translation>
    </message>
    <message>
        <source>the disk does not support locks</source>
        <translation>डिस्क लॉक का समर्थन नहीं करती</translation>
    </message>
</context>
<context>
    <name>ZuGsManipLine</name>
    <message>
        <source>Line</source>
        <translation>रेखा</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>लंबाई</translation>
    </message>
</context>
<context>
    <name>ZuGsManipRect</name>
    <message>
        <source>Rectangle</source>
        <translation>आयत</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>क्षेत्रफल</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>परिधि</translation>
    </message>
</context>
<context>
    <name>ZuImage</name>
    <message>
        <source>Image size %1 x %2 is outside 0 to %3&#xa0;pixels per side</source>
        <translation>छवि का आकार %1 x %2 प्रति भुजा 0 से %3&#xa0;पिक्सेल की सीमा से बाहर है</translation>
    </message>
    <message>
        <source>Image of %1 x %2&#xa0;pixels would need %3&#xa0;bytes, more than the limit of %4</source>
        <translation>%1 x %2&#xa0;पिक्सेल की छवि को %3&#xa0;बाइट चाहिए होंगे, जो %4 की सीमा से अधिक है</translation>
    </message>
</context>
<context>
    <name>ZuImageFile</name>
    <message>
        <source>the image encoder failed</source>
        <translation>छवि एन्कोडिंग विफल रही</translation>
    </message>
    <message>
        <source>%1 is refused: its pixels come in %2 scans, more than the %3 that a JPEG file may have</source>
        <translation>%1 अस्वीकृत है: इसके पिक्सेल %2 पासों में आते हैं, जो किसी JPEG फ़ाइल के लिए अनुमत %3 से अधिक है</translation>
    </message>
    <message>
        <source>%1 is refused: its pixels lie in %2 strips or tiles, more than the %3 that a TIFF file may have</source>
        <translation>%1 अस्वीकृत है: इसके पिक्सेल %2 पट्टियों या टाइलों में हैं, जो किसी TIFF फ़ाइल के लिए अनुमत %3 से अधिक है</translation>
    </message>
    <message>
        <source>%1 is malformed: its first directory starts within its header</source>
        <translation>%1 विकृत है: इसकी पहली निर्देशिका इसके हेडर के भीतर शुरू होती है</translation>
    </message>
    <message>
        <source>%1 is malformed: a size of its image lies within its first directory</source>
        <translation>%1 विकृत है: इसकी छवि का एक आकार इसकी पहली निर्देशिका के भीतर है</translation>
    </message>
    <message>
        <source>Unsupported sample type %1 in image file</source>
        <translation>छवि फ़ाइल में असमर्थित नमूना प्रकार %1</translation>
    </message>
    <message>
        <source>its %1 x %2&#xa0;pixels (%3&#xa0;pixels) exceed the %4&#xa0;pixels an image file may have</source>
        <translation>इसके %1 x %2&#xa0;पिक्सेल (%3&#xa0;पिक्सेल) किसी छवि फ़ाइल के लिए अनुमत %4&#xa0;पिक्सेल से अधिक हैं</translation>
    </message>
    <message>
        <source>Cannot convert a %1-bit image</source>
        <translation>%1-बिट छवि को परिवर्तित नहीं किया जा सकता</translation>
    </message>
    <message>
        <source>%1 is refused: the metadata to be passed over lies in more than %2 places apart</source>
        <translation>%1 अस्वीकृत है: छोड़े जाने वाले मेटाडेटा %2 से अधिक अलग-अलग स्थानों में हैं</translation>
    </message>
    <message>
        <source>%1 is refused: %2</source>
        <translation>%1 अस्वीकृत है: %2</translation>
    </message>
    <message>
        <source>%1 is malformed or truncated</source>
        <translation>%1 विकृत है या बीच में कटा हुआ है</translation>
    </message>
    <message>
        <source>%1 is not an image file of a known format</source>
        <translation>%1 किसी ज्ञात प्रारूप की छवि फ़ाइल नहीं है</translation>
    </message>
    <message>
        <source>The format of %1 (%2) cannot be read</source>
        <translation>%1 (%2) का प्रारूप पढ़ा नहीं जा सकता</translation>
    </message>
    <message>
        <source>its %1 x %2&#xa0;pixels take %3&#xa0;bytes, more than the %4&#xa0;bytes an image file may take</source>
        <translation>इसके %1 x %2&#xa0;पिक्सेल %3&#xa0;बाइट लेते हैं, जो किसी छवि फ़ाइल के लिए अनुमत %4&#xa0;बाइट से अधिक है</translation>
    </message>
    <message>
        <source>reading its %1 x %2&#xa0;pixels takes %3&#xa0;bytes of memory at once, more than the %4&#xa0;bytes a read of an image file may take</source>
        <translation>इसके %1 x %2&#xa0;पिक्सेल पढ़ने में एक साथ %3&#xa0;बाइट मेमोरी लगती है, जो किसी छवि फ़ाइल को पढ़ने के लिए अनुमत %4&#xa0;बाइट से अधिक है</translation>
    </message>
    <message numerus="yes">
        <source>%1 is refused: its compressed pixels inflate to more than the %2&#xa0;byte(s) that its rows need</source>
        <translation>
            <numerusform>%1 अस्वीकृत है: इसके संपीड़ित पिक्सेल खोलने पर इसकी पंक्तियों को चाहिए %2&#xa0;बाइट से अधिक हो जाते हैं</numerusform>
            <numerusform>%1 अस्वीकृत है: इसके संपीड़ित पिक्सेल खोलने पर इसकी पंक्तियों को चाहिए %2&#xa0;बाइट से अधिक हो जाते हैं</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is refused: its coded pixels take more than the %2&#xa0;byte(s) that an image of its size can need</source>
        <translation>
            <numerusform>%1 अस्वीकृत है: इसके कोडित पिक्सेल इसके आकार की छवि को चाहिए हो सकने वाले %2&#xa0;बाइट से अधिक स्थान लेते हैं</numerusform>
            <numerusform>%1 अस्वीकृत है: इसके कोडित पिक्सेल इसके आकार की छवि को चाहिए हो सकने वाले %2&#xa0;बाइट से अधिक स्थान लेते हैं</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is refused: besides its pixels it holds more than the %2&#xa0;byte(s) that an image file may hold besides them</source>
        <translation>
            <numerusform>%1 अस्वीकृत है: इसमें पिक्सेल के अलावा उन %2&#xa0;बाइट से अधिक है जो कोई छवि फ़ाइल पिक्सेल के अलावा रख सकती है</numerusform>
            <numerusform>%1 अस्वीकृत है: इसमें पिक्सेल के अलावा उन %2&#xa0;बाइट से अधिक है जो कोई छवि फ़ाइल पिक्सेल के अलावा रख सकती है</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is malformed: the type of one of its chunks is not four letters</source>
        <translation>%1 विकृत है: इसके किसी खंड का प्रकार चार अक्षरों का नहीं है</translation>
    </message>
    <message>
        <source>%1 is a BMP compressed in a way this program does not read</source>
        <translation>%1 ऐसे तरीके से संपीड़ित BMP है जिसे यह प्रोग्राम नहीं पढ़ता</translation>
    </message>
    <message>
        <source>%1 is a BMP of %2 bits per pixel, which this program does not read</source>
        <translation>%1 प्रति पिक्सेल %2 बिट का BMP है, जिसे यह प्रोग्राम नहीं पढ़ता</translation>
    </message>
    <message>
        <source>%1 is malformed: its compressed pixels run beyond the rows of its image</source>
        <translation>%1 विकृत है: इसके संपीड़ित पिक्सेल इसकी छवि की पंक्तियों से आगे जाते हैं</translation>
    </message>
</context>
<context>
    <name>ZuKernelCommand</name>
    <message>
        <source>Create object</source>
        <translation>ऑब्जेक्ट बनाएँ</translation>
    </message>
    <message>
        <source>Change object</source>
        <translation>ऑब्जेक्ट बदलें</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>ऑब्जेक्ट हटाएँ</translation>
    </message>
</context>
<context>
    <name>ZuKernelServices</name>
    <message>
        <source>Images</source>
        <translation>छवियाँ</translation>
    </message>
</context>
<context>
    <name>ZuOutsideImageFile</name>
    <message>
        <source>its decoder answered beyond the image it declared</source>
        <translation>इसके डिकोडर ने घोषित छवि से अधिक उत्तर दिया</translation>
    </message>
    <message>
        <source>%1 is refused: %2</source>
        <translation>%1 अस्वीकृत है: %2</translation>
    </message>
    <message>
        <source>it took more processor time than an image of its size needs</source>
        <translation>इसने अपने आकार की छवि की आवश्यकता से अधिक प्रोसेसर समय लिया</translation>
    </message>
    <message>
        <source>its decoder ended abnormally</source>
        <translation>इसका डिकोडर असामान्य रूप से समाप्त हुआ</translation>
    </message>
    <message>
        <source>it took more memory than an image of its size needs</source>
        <translation>इसने अपने आकार की छवि की आवश्यकता से अधिक मेमोरी ली</translation>
    </message>
    <message>
        <source>%1 cannot be read: the image decoder %2 cannot be started</source>
        <translation>%1 पढ़ी नहीं जा सकती: छवि डिकोडर %2 शुरू नहीं किया जा सकता</translation>
    </message>
    <message>
        <source>Reading %1 was cancelled</source>
        <translation>%1 को पढ़ना रद्द किया गया</translation>
    </message>
    <message>
        <source>its read made no progress for %1&#xa0;s</source>
        <translation>इसका पढ़ना %1&#xa0;से. तक आगे नहीं बढ़ा</translation>
    </message>
    <message>
        <source>%1 was not read: its decoder was killed from outside the program (by the operator, or by the system when memory ran short)</source>
        <translation>%1 पढ़ी नहीं गई: इसके डिकोडर को प्रोग्राम के बाहर से बलपूर्वक समाप्त किया गया (ऑपरेटर द्वारा, या मेमोरी कम होने पर सिस्टम द्वारा)</translation>
    </message>
</context>
<context>
    <name>ZuPendingWrite</name>
    <message>
        <source>%1 (frames lost: %2 of %3)</source>
        <translation>%1 (खोए फ़्रेम: %3 में से %2)</translation>
    </message>
    <message>
        <source>%1 (not finished in %2&#xa0;s)</source>
        <translation>%1 (%2&#xa0;s में पूरा नहीं हुआ)</translation>
    </message>
</context>
<context>
    <name>ZuProfileSettings</name>
    <message>
        <source>%1 is refused: it holds %2</source>
        <translation>%1 अस्वीकृत है: इसमें %2 है</translation>
    </message>
    <message>
        <source>the control byte 0x%1 at offset %2</source>
        <translation>इसमें ऑफ़सेट %2 पर नियंत्रण बाइट 0x%1 है</translation>
    </message>
    <message>
        <source>no line of the form &quot;[group]&quot; or &quot;key=value&quot;</source>
        <translation>इसमें “[group]” या “key=value” रूप की कोई पंक्ति नहीं है</translation>
    </message>
    <message>
        <source>%1 is not a settings profile (an INI file): it holds %2</source>
        <translation>%1 सेटिंग्स प्रोफ़ाइल (INI फ़ाइल) नहीं है: %2</translation>
    </message>
    <message>
        <source>%1 is not a settings profile (an INI file)</source>
        <translation>%1 सेटिंग्स प्रोफ़ाइल (INI फ़ाइल) नहीं है</translation>
    </message>
    <message>
        <source>Cannot write a scratch copy of %1</source>
        <translation>%1 की कार्य प्रति लिखी नहीं जा सकती</translation>
    </message>
    <message>
        <source>Cannot write settings profile %1: the written file is incomplete (is the disk full?)</source>
        <translation>सेटिंग्स प्रोफ़ाइल %1 लिखी नहीं जा सकती: लिखी गई फ़ाइल अधूरी है (क्या डिस्क भरी हुई है?)</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds more than %2&#xa0;byte(s)</source>
        <translation>
            <numerusform>%1 में %2&#xa0;बाइट से अधिक है</numerusform>
            <numerusform>%1 में %2&#xa0;बाइट से अधिक हैं</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZuXmlReader</name>
    <message>
        <source>XML text</source>
        <translation>XML पाठ</translation>
    </message>
    <message>
        <source>%1 is refused: too deeply nested document (elements nested deeper than %2 levels, line %3)</source>
        <translation>%1 अस्वीकृत: बहुत गहराई तक नेस्ट किया गया दस्तावेज़ (तत्व %2 स्तरों से अधिक गहराई तक नेस्ट, पंक्ति %3)</translation>
    </message>
    <message>
        <source>%1 is refused: it holds a document type declaration</source>
        <translation>%1 अस्वीकृत: इसमें दस्तावेज़ प्रकार घोषणा है</translation>
    </message>
    <message>
        <source>more than %1 elements, comments and processing instructions</source>
        <translation>%1 से अधिक तत्व, टिप्पणियाँ और प्रोसेसिंग निर्देश</translation>
    </message>
    <message>
        <source>an element with more than %1 attributes</source>
        <translation>%1 से अधिक विशेषताओं वाला एक तत्व</translation>
    </message>
    <message>
        <source>an element whose attributes&apos; names take more than %1 character comparisons to tell apart</source>
        <translation>एक तत्व जिसकी विशेषताओं के नामों को अलग करने में %1 से अधिक अक्षर-तुलनाएँ लगती हैं</translation>
    </message>
    <message>
        <source>attributes whose names take more than %1 character comparisons in all to tell apart</source>
        <translation>विशेषताएँ जिनके नामों को अलग करने में कुल %1 से अधिक अक्षर-तुलनाएँ लगती हैं</translation>
    </message>
    <message>
        <source>more than %1 attributes</source>
        <translation>%1 से अधिक विशेषताएँ</translation>
    </message>
    <message>
        <source>%1 is refused: too wide document (%2, line %3)</source>
        <translation>%1 अस्वीकृत: बहुत विस्तृत दस्तावेज़ (%2, पंक्ति %3)</translation>
    </message>
    <message>
        <source>&quot;%1...&quot; (a name of %2 characters)</source>
        <translation>“%1...” (%2 अक्षरों का नाम)</translation>
    </message>
    <message>
        <source>%1 is refused: it declares the encoding %2 (XML is read in UTF-8, US-ASCII or ISO-8859-1, or in UTF-16 with a byte-order mark, and only in the encoding its bytes are written in)</source>
        <translation>%1 अस्वीकृत: यह एन्कोडिंग %2 घोषित करता है (XML को UTF-8, US-ASCII या ISO-8859-1 में, या बाइट-क्रम चिह्न के साथ UTF-16 में पढ़ा जाता है, और केवल उसी एन्कोडिंग में जिसमें इसके बाइट लिखे गए हैं)</translation>
    </message>
    <message>
        <source>bytes that are not valid %1</source>
        <translation>ऐसे बाइट जो मान्य %1 नहीं हैं</translation>
    </message>
    <message>
        <source>%1 is not well-formed XML (line %2, column %3): %4</source>
        <translation>%1 सुगठित XML नहीं है (पंक्ति %2, स्तंभ %3): %4</translation>
    </message>
</context>
<context>
    <name>appLogCallback</name>
    <message>
        <source>Info</source>
        <translation>जानकारी</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>चेतावनी!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>त्रुटि!</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source> application is already running!!!</source>
        <translation> पहले से चल रहा है!!!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>त्रुटि!</translation>
    </message>
    <message>
        <source>Creating main window...</source>
        <translation>मुख्य विंडो बनाई जा रही है...</translation>
    </message>
    <message>
        <source>%1 does not start: it cannot make sure that no other %1 uses its data folder at the same time.
%2.</source>
        <translation>%1 प्रारंभ नहीं होता: यह सुनिश्चित नहीं कर सकता कि कोई अन्य %1 उसी समय इसके डेटा फ़ोल्डर का उपयोग न करे।
%2।</translation>
    </message>
    <message>
        <source>%1.
The program runs, but the settings of this session cannot be stored and nothing can be logged.</source>
        <translation>%1।
प्रोग्राम चलता है, लेकिन इस सत्र की सेटिंग्स सहेजी नहीं जा सकतीं और लॉग में कुछ भी नहीं लिखा जा सकता।</translation>
    </message>
    <message>
        <source>%1 does not start: it cannot reach the display %2.</source>
        <translation>%1 प्रारंभ नहीं होता: यह डिस्प्ले %2 तक नहीं पहुँच सकता।</translation>
    </message>
    <message>
        <source>%1 does not start: no display is named to show its window on (DISPLAY is not set).</source>
        <translation>%1 प्रारंभ नहीं होता: इसकी विंडो दिखाने के लिए कोई डिस्प्ले निर्दिष्ट नहीं है (DISPLAY सेट नहीं है)।</translation>
    </message>
</context>
</TS>
