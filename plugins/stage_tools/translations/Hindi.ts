<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN">
<context>
    <name>TaCalibSelDialogUi</name>
    <message>
        <source>Calibration successful</source>
        <translation>कैलिब्रेशन सफल</translation>
    </message>
    <message>
        <source>Stage calibration finished.
Redefine calibration for the selected objective?</source>
        <translation>स्टेज कैलिब्रेशन पूरा हुआ।
चुने गए ऑब्जेक्टिव के लिए कैलिब्रेशन फिर से परिभाषित करें?</translation>
    </message>
</context>
<context>
    <name>TaGuiIllumination</name>
    <message>
        <source>Illumination</source>
        <translation>प्रदीपन</translation>
    </message>
    <message>
        <source>LED%1</source>
        <translation>LED%1</translation>
    </message>
    <message>
        <source>White</source>
        <translation>सफ़ेद</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>लाल</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>हरा</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>नीला</translation>
    </message>
    <message>
        <source>Warm white</source>
        <translation>गर्म सफ़ेद</translation>
    </message>
</context>
<context>
    <name>TaGuiXYZStage</name>
    <message>
        <source>XYZ Stage</source>
        <translation>XYZ स्टेज</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>इनिट</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>होम</translation>
    </message>
    <message>
        <source>Calibration failed</source>
        <translation>कैलिब्रेशन विफल</translation>
    </message>
    <message>
        <source>Couldn&apos;t set calibration</source>
        <translation>कैलिब्रेशन सेट नहीं किया जा सका</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>चेतावनी</translation>
    </message>
    <message>
        <source>Device activation failed.</source>
        <translation>डिवाइस सक्रिय नहीं हो सका।</translation>
    </message>
    <message>
        <source>The stage refused the move: %1</source>
        <translation>स्टेज ने गति अस्वीकार कर दी: %1</translation>
    </message>
    <message>
        <source>The stage did not report the end of its move within %1&#xa0;s.</source>
        <translation>स्टेज ने %1&#xa0;से. के भीतर अपनी गति के अंत की सूचना नहीं दी।</translation>
    </message>
    <message>
        <source>The camera showed no live image of the stage at rest within %1&#xa0;s.</source>
        <translation>कैमरे ने %1&#xa0;से. के भीतर रुके हुए स्टेज की कोई लाइव छवि नहीं दिखाई।</translation>
    </message>
    <message>
        <source>The XY stage is switched off or no longer connected.</source>
        <translation>XY स्टेज बंद है या अब जुड़ा नहीं है।</translation>
    </message>
    <message>
        <source>The camera gave no live image to take the pattern from.</source>
        <translation>कैमरे ने कोई लाइव छवि नहीं दी जिससे पैटर्न लिया जा सके।</translation>
    </message>
    <message>
        <source>The pattern could not be taken from the middle of the live image of %1&#xa0;pixels.</source>
        <translation>%1&#xa0;पिक्सेल की लाइव छवि के बीच से पैटर्न नहीं लिया जा सका।</translation>
    </message>
    <message>
        <source>After the stage&apos;s move of %1 the live image moved by only %2&#xa0;pixels; at least %3&#xa0;pixels are needed.</source>
        <translation>स्टेज की %1 की गति के बाद लाइव छवि केवल %2&#xa0;पिक्सेल खिसकी; कम से कम %3&#xa0;पिक्सेल चाहिए।</translation>
    </message>
    <message>
        <source>After the stage&apos;s move of %1 the pattern&apos;s search area leaves the live image of %2&#xa0;pixels.</source>
        <translation>स्टेज की %1 की गति के बाद पैटर्न का खोज क्षेत्र %2&#xa0;पिक्सेल की लाइव छवि से बाहर जाता है।</translation>
    </message>
    <message>
        <source>After the stage&apos;s move of %1 the pattern was not found in the live image (match %2, at least %3 is needed). The specimen may show too little structure or be out of focus.</source>
        <translation>स्टेज की %1 की गति के बाद लाइव छवि में पैटर्न नहीं मिला (मिलान %2, कम से कम %3 चाहिए)। नमूने में शायद बहुत कम संरचना है या वह फ़ोकस में नहीं है।</translation>
    </message>
    <message>
        <source>The stage did not tell where it stood before its move of %1.</source>
        <translation>स्टेज ने %1 की गति से पहले नहीं बताया कि वह कहाँ था।</translation>
    </message>
    <message>
        <source>The stage stands at %1&#xa0;=&#xa0;%2&#xa0;µm. The calibration would move it to %3&#xa0;µm, beyond the end of its travel at %4&#xa0;µm. Move the stage at least %5&#xa0;µm away from that end and calibrate again.</source>
        <translation>स्टेज %1&#xa0;=&#xa0;%2&#xa0;µm पर है। कैलिब्रेशन इसे %3&#xa0;µm तक ले जाएगा, जो %4&#xa0;µm पर इसकी यात्रा के छोर से आगे है। स्टेज को उस छोर से कम से कम %5&#xa0;µm दूर ले जाएँ और फिर से कैलिब्रेट करें।</translation>
    </message>
    <message>
        <source>The stage stands at X&#xa0;=&#xa0;%1&#xa0;µm, Y&#xa0;=&#xa0;%2&#xa0;µm. The calibration would move it to X&#xa0;=&#xa0;%3&#xa0;µm and Y&#xa0;=&#xa0;%4&#xa0;µm, beyond the ends of its travel at X&#xa0;=&#xa0;%5&#xa0;µm and Y&#xa0;=&#xa0;%6&#xa0;µm. Move the stage at least %7&#xa0;µm away from the end in X and at least %8&#xa0;µm away from the end in Y and calibrate again.</source>
        <translation>स्टेज X&#xa0;=&#xa0;%1&#xa0;µm, Y&#xa0;=&#xa0;%2&#xa0;µm पर है। कैलिब्रेशन इसे X&#xa0;=&#xa0;%3&#xa0;µm और Y&#xa0;=&#xa0;%4&#xa0;µm तक ले जाएगा, जो X&#xa0;=&#xa0;%5&#xa0;µm और Y&#xa0;=&#xa0;%6&#xa0;µm पर इसकी यात्रा के छोरों से आगे है। स्टेज को X में छोर से कम से कम %7&#xa0;µm और Y में छोर से कम से कम %8&#xa0;µm दूर ले जाएँ और फिर से कैलिब्रेट करें।</translation>
    </message>
    <message>
        <source>The stage&apos;s move of %1 was broken off at X&#xa0;=&#xa0;%2&#xa0;µm, Y&#xa0;=&#xa0;%3&#xa0;µm.</source>
        <translation>स्टेज की %1 की गति X&#xa0;=&#xa0;%2&#xa0;µm, Y&#xa0;=&#xa0;%3&#xa0;µm पर रोक दी गई।</translation>
    </message>
    <message>
        <source>The stage&apos;s move of %1 covered %2&#xa0;µm and ended at X&#xa0;=&#xa0;%3&#xa0;µm, Y&#xa0;=&#xa0;%4&#xa0;µm.</source>
        <translation>स्टेज की %1 की गति ने %2&#xa0;µm तय किए और X&#xa0;=&#xa0;%3&#xa0;µm, Y&#xa0;=&#xa0;%4&#xa0;µm पर समाप्त हुई।</translation>
    </message>
    <message>
        <source>The stage moves at the speed its slider is set to. Bring the slider back to its middle, then calibrate again.</source>
        <translation>स्टेज अपने स्लाइडर द्वारा तय गति से चल रहा है। स्लाइडर को वापस बीच में लाएँ, फिर से कैलिब्रेट करें।</translation>
    </message>
    <message>
        <source>Before the stage&apos;s move of %1 the pattern could not be taken from the live image of %2&#xa0;pixels.</source>
        <translation>स्टेज की %1 की गति से पहले %2&#xa0;पिक्सेल की लाइव छवि से पैटर्न नहीं लिया जा सका।</translation>
    </message>
    <message>
        <source>The stage&apos;s moves of %1 and %2 moved the live image by %3 and %4&#xa0;pixels; a stage that stands when it says so and moves as it reports gives two shifts within %5&#xa0;pixels of each other.</source>
        <translation>स्टेज की %1 और %2 की गतियों ने लाइव छवि को %3 और %4&#xa0;पिक्सेल खिसकाया; जो स्टेज बताने पर सच में रुका हो और बताए अनुसार चले, वह ऐसे दो खिसकाव देता है जिनमें अधिकतम %5&#xa0;पिक्सेल का अंतर हो।</translation>
    </message>
    <message>
        <source>The live image still moved %1&#xa0;s after the stage had reported that it stood.</source>
        <translation>स्टेज द्वारा रुकने की सूचना देने के %1&#xa0;से. बाद भी लाइव छवि खिसक रही थी।</translation>
    </message>
    <message>
        <source>The calibration is moving the stage. Try again once it has ended.</source>
        <translation>कैलिब्रेशन स्टेज को चला रहा है। इसके समाप्त होने के बाद फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>The stage moves at the speed set with its slider. Stop it, then try again.</source>
        <translation>स्टेज अपने स्लाइडर से तय की गई गति से चल रहा है। इसे रोकें, फिर दोबारा प्रयास करें।</translation>
    </message>
    <message>
        <source>The stage is moving, and not to a target set here. Try again once it stands.</source>
        <translation>स्टेज चल रहा है, पर यहाँ तय किए गए लक्ष्य की ओर नहीं। रुकने के बाद फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>The Z drive moves at the speed set with its slider. Stop it, then try again.</source>
        <translation>Z ड्राइव अपने स्लाइडर से तय की गई गति से चल रहा है। इसे रोकें, फिर दोबारा प्रयास करें।</translation>
    </message>
    <message>
        <source>The Z drive is moving, and not to a target set here. Try again once it stands.</source>
        <translation>Z ड्राइव चल रहा है, पर यहाँ तय किए गए लक्ष्य की ओर नहीं। रुकने के बाद फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>The stage did not take the target X&#xa0;=&#xa0;%1&#xa0;µm, Y&#xa0;=&#xa0;%2&#xa0;µm.</source>
        <translation>स्टेज ने लक्ष्य X&#xa0;=&#xa0;%1&#xa0;µm, Y&#xa0;=&#xa0;%2&#xa0;µm स्वीकार नहीं किया।</translation>
    </message>
    <message>
        <source>The Z drive did not take the target %1&#xa0;µm.</source>
        <translation>Z ड्राइव ने लक्ष्य %1&#xa0;µm स्वीकार नहीं किया।</translation>
    </message>
    <message>
        <source>The stage is on its way to its reference position (&quot;Home&quot;). Try again once it stands.</source>
        <translation>स्टेज अपनी संदर्भ स्थिति (“होम”) की ओर जा रहा है। रुकने के बाद फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>The Z drive is on its way to its reference position (&quot;Home&quot;). Try again once it stands.</source>
        <translation>Z ड्राइव अपनी संदर्भ स्थिति (“होम”) की ओर जा रहा है। रुकने के बाद फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>The camera is taking a still or recording a video. Calibrate again once it has finished.</source>
        <translation>कैमरा स्थिर चित्र ले रहा है या वीडियो रिकॉर्ड कर रहा है। उसके समाप्त होने पर फिर से कैलिब्रेट करें।</translation>
    </message>
</context>
<context>
    <name>TaGuiXYZStageUi</name>
    <message>
        <source>XYZ</source>
        <translation>XYZ</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>बुनियादी</translation>
    </message>
    <message>
        <source>Basic mode</source>
        <translation>बुनियादी मोड</translation>
    </message>
    <message>
        <source>Basic control mode.</source>
        <translation>बुनियादी नियंत्रण मोड।</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>विशेषज्ञ</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>विशेषज्ञ मोड</translation>
    </message>
    <message>
        <source>Advanced control mode</source>
        <translation>उन्नत नियंत्रण मोड</translation>
    </message>
    <message>
        <source>XY</source>
        <translation>XY</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>X स्थिति</translation>
    </message>
    <message>
        <source>Move in X</source>
        <translation>X में चलाएँ</translation>
    </message>
    <message>
        <source>Use to move the stage in X.</source>
        <translation>स्टेज को X में चलाने के लिए उपयोग करें।</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Y स्थिति</translation>
    </message>
    <message>
        <source>Move in Y</source>
        <translation>Y में चलाएँ</translation>
    </message>
    <message>
        <source>Use to move the stage in Y.</source>
        <translation>स्टेज को Y में चलाने के लिए उपयोग करें।</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>होम</translation>
    </message>
    <message>
        <source>Reset XY</source>
        <translation>XY रीसेट</translation>
    </message>
    <message>
        <source>Activates XY stage and moves to reference position.</source>
        <translation>XY स्टेज सक्रिय करता है और उसे संदर्भ स्थिति पर ले जाता है।</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>कैलिब्रेट</translation>
    </message>
    <message>
        <source>Create calibration</source>
        <translation>कैलिब्रेशन बनाएँ</translation>
    </message>
    <message>
        <source>Creates new lens calibration using the XY stage.</source>
        <translation>XY स्टेज का उपयोग करके नया ऑब्जेक्टिव कैलिब्रेशन बनाता है।</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Z Position</source>
        <translation>Z स्थिति</translation>
    </message>
    <message>
        <source>Move in Z</source>
        <translation>Z में चलाएँ</translation>
    </message>
    <message>
        <source>Use to move the stage in Z.</source>
        <translation>स्टेज को Z में चलाने के लिए उपयोग करें।</translation>
    </message>
    <message>
        <source>Reset Z</source>
        <translation>Z रीसेट</translation>
    </message>
    <message>
        <source>Activates Z stage and moves to reference position.</source>
        <translation>Z ड्राइव सक्रिय करता है और उसे संदर्भ स्थिति पर ले जाता है।</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Go to position 1</source>
        <translation>स्थिति 1 पर जाएँ</translation>
    </message>
    <message>
        <source>Go to predefined position 1. To define the position, press &apos;S&apos; button and then this button.</source>
        <translation>पूर्वनिर्धारित स्थिति 1 पर जाएँ। स्थिति निर्धारित करने के लिए “S” बटन दबाएँ और फिर यह बटन।</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Go to position 2</source>
        <translation>स्थिति 2 पर जाएँ</translation>
    </message>
    <message>
        <source>Go to predefined position 2. To define the position, press &apos;S&apos; button and then this button.</source>
        <translation>पूर्वनिर्धारित स्थिति 2 पर जाएँ। स्थिति निर्धारित करने के लिए “S” बटन दबाएँ और फिर यह बटन।</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Go to position 3</source>
        <translation>स्थिति 3 पर जाएँ</translation>
    </message>
    <message>
        <source>Go to predefined position 3. To define the position, press &apos;S&apos; button and then this button.</source>
        <translation>पूर्वनिर्धारित स्थिति 3 पर जाएँ। स्थिति निर्धारित करने के लिए “S” बटन दबाएँ और फिर यह बटन।</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Go to center position</source>
        <translation>केंद्र स्थिति पर जाएँ</translation>
    </message>
    <message>
        <source>Go to center position of the whole XY stage area. This position is fixed and cannot be adjusted.</source>
        <translation>पूरे XY स्टेज क्षेत्र की केंद्र स्थिति पर जाएँ। यह स्थिति निश्चित है और इसे बदला नहीं जा सकता।</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Store current position as 1, 2, or 3</source>
        <translation>वर्तमान स्थिति को 1, 2 या 3 के रूप में संग्रहीत करें</translation>
    </message>
    <message>
        <source>To store the current position, press the button and then press button 1, 2, or 3.</source>
        <translation>वर्तमान स्थिति संग्रहीत करने के लिए यह बटन दबाएँ और फिर बटन 1, 2 या 3 दबाएँ।</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>X vel.</source>
        <translation>X वेग</translation>
    </message>
    <message>
        <source>X velocity</source>
        <translation>X वेग</translation>
    </message>
    <message>
        <source>X velocity in um/s</source>
        <translation>X वेग (µm/s में)</translation>
    </message>
    <message>
        <source>X pos.</source>
        <translation>X स्थि.</translation>
    </message>
    <message>
        <source>Go to X position</source>
        <translation>X स्थिति पर जाएँ</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>उलटें</translation>
    </message>
    <message>
        <source>Reverse X axis</source>
        <translation>X अक्ष उलटें</translation>
    </message>
    <message>
        <source>If checked, X axis values and speed will be reversed.</source>
        <translation>चेक करने पर, X अक्ष के मान और वेग उलट दिए जाएँगे।</translation>
    </message>
    <message>
        <source>Current X pos.</source>
        <translation>वर्तमान X स्थिति</translation>
    </message>
    <message>
        <source>Current X position</source>
        <translation>वर्तमान X स्थिति</translation>
    </message>
    <message>
        <source>Y vel.</source>
        <translation>Y वेग</translation>
    </message>
    <message>
        <source>Y velocity</source>
        <translation>Y वेग</translation>
    </message>
    <message>
        <source>Y velocity in um/s</source>
        <translation>Y वेग (µm/s में)</translation>
    </message>
    <message>
        <source>Y pos.</source>
        <translation>Y स्थि.</translation>
    </message>
    <message>
        <source>Go to Y position</source>
        <translation>Y स्थिति पर जाएँ</translation>
    </message>
    <message>
        <source>Reverse Y axis</source>
        <translation>Y अक्ष उलटें</translation>
    </message>
    <message>
        <source>If checked, Y axis values and speed will be reversed.</source>
        <translation>चेक करने पर, Y अक्ष के मान और वेग उलट दिए जाएँगे।</translation>
    </message>
    <message>
        <source>Current Y pos.</source>
        <translation>वर्तमान Y स्थिति</translation>
    </message>
    <message>
        <source>Current Y position</source>
        <translation>वर्तमान Y स्थिति</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Stop XY</source>
        <translation>XY रोकें</translation>
    </message>
    <message>
        <source>Stops moving in X and Y</source>
        <translation>X और Y में गति रोकता है</translation>
    </message>
    <message>
        <source>Break stop XY</source>
        <translation>XY आपात रोक</translation>
    </message>
    <message>
        <source>Immediately stops movement in XY. May cause position error.</source>
        <translation>XY में गति तुरंत रोकता है। इससे स्थिति त्रुटि हो सकती है।</translation>
    </message>
    <message>
        <source>Z vel.</source>
        <translation>Z वेग</translation>
    </message>
    <message>
        <source>Z velocity</source>
        <translation>Z वेग</translation>
    </message>
    <message>
        <source>Z velocity in um/s</source>
        <translation>Z वेग (µm/s में)</translation>
    </message>
    <message>
        <source>Z pos.</source>
        <translation>Z स्थि.</translation>
    </message>
    <message>
        <source>Go to Z position</source>
        <translation>Z स्थिति पर जाएँ</translation>
    </message>
    <message>
        <source>Current Z pos.</source>
        <translation>वर्तमान Z स्थिति</translation>
    </message>
    <message>
        <source>Current Z position</source>
        <translation>वर्तमान Z स्थिति</translation>
    </message>
    <message>
        <source>Stop Z</source>
        <translation>Z रोकें</translation>
    </message>
    <message>
        <source>Stops moving in Z</source>
        <translation>Z में गति रोकता है</translation>
    </message>
    <message>
        <source>Break stop Z</source>
        <translation>Z आपात रोक</translation>
    </message>
    <message>
        <source>Immediately stops movement in Z. May cause position error.</source>
        <translation>Z में गति तुरंत रोकता है। इससे स्थिति त्रुटि हो सकती है।</translation>
    </message>
</context>
</TS>
