<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA">
<context>
    <name>DvGuiPlineColorUi</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>التباين</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>التشبع</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>غاما</translation>
    </message>
    <message>
        <source>Color Balance</source>
        <translation>توازن الألوان</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Auto white balance</source>
        <translation>توازن الأبيض التلقائي</translation>
    </message>
    <message>
        <source>When switched on, automatic white balance will be active on the camera.</source>
        <translation>عند التشغيل، يكون توازن الأبيض التلقائي نشطًا في الكاميرا.</translation>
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
        <translation>سماوي - أحمر</translation>
    </message>
    <message>
        <source>Magenta - Green</source>
        <translation>أرجواني - أخضر</translation>
    </message>
    <message>
        <source>Yellow - Blue</source>
        <translation>أصفر - أزرق</translation>
    </message>
</context>
<context>
    <name>DvGuiPlineEffect</name>
    <message>
        <source>off</source>
        <translation>معطّل</translation>
    </message>
    <message>
        <source>soft</source>
        <translation>خفيف</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>وسط</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>قوي</translation>
    </message>
</context>
<context>
    <name>DvGuiPlineEffectUi</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>زيادة الحدة</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>الديناميكي</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>خفض التشويش</translation>
    </message>
    <message>
        <source>off</source>
        <translation>معطّل</translation>
    </message>
</context>
<context>
    <name>DvGuiPlineExposure</name>
    <message>
        <source>%1&#xa0;ms</source>
        <translation>%1&#xa0;مللي ث</translation>
    </message>
</context>
<context>
    <name>DvGuiPlineExposureUi</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>تعريض تلقائي</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>خبير</translation>
    </message>
    <message>
        <source>Expert Exposure</source>
        <translation>التعريض في وضع الخبير</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>الشدة</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>الزمن</translation>
    </message>
    <message>
        <source>Auto Exposure Time</source>
        <translation>زمن التعريض التلقائي</translation>
    </message>
    <message>
        <source>Ocular view</source>
        <translation>عرض العينية</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>مللي ث</translation>
    </message>
    <message>
        <source>Expert Exposure Time</source>
        <translation>زمن التعريض في وضع الخبير</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>الكسب</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>نقطة السواد</translation>
    </message>
    <message>
        <source>Gray Balance pipette</source>
        <translation>قطارة توازن الرمادي</translation>
    </message>
    <message>
        <source>White Balance pipette</source>
        <translation>قطارة توازن الأبيض</translation>
    </message>
    <message>
        <source>Black Balance pipette</source>
        <translation>قطارة توازن الأسود</translation>
    </message>
    <message>
        <source>Auto reset</source>
        <translation>إعادة ضبط التلقائي</translation>
    </message>
    <message>
        <source>Expert reset</source>
        <translation>إعادة ضبط وضع الخبير</translation>
    </message>
</context>
<context>
    <name>DvPipelineDriverPlugin</name>
    <message>
        <source>Network camera</source>
        <translation>كاميرا شبكة</translation>
    </message>
</context>
<context>
    <name>DvPlineCamera</name>
    <message>
        <source>The camera server %1 sends its live image to another desktop program: one program at a time receives it. Close the network camera in the other program, then choose this camera again under Device Configuration.</source>
        <translation>يرسل خادم الكاميرا %1 صورته المباشرة بالفعل إلى برنامج سطح مكتب آخر، ولا يستقبلها إلا برنامج واحد في كل مرة. أغلق كاميرا الشبكة في البرنامج الآخر، ثم اختر هذه الكاميرا مرة أخرى في «تكوين الأجهزة».</translation>
    </message>
    <message>
        <source>Cannot stop live video</source>
        <translation>لا يمكن إيقاف الفيديو المباشر</translation>
    </message>
    <message>
        <source>The camera server was lost</source>
        <translation>انقطع الاتصال بخادم الكاميرا</translation>
    </message>
    <message>
        <source>No active camera</source>
        <translation>لا توجد كاميرا نشطة</translation>
    </message>
    <message>
        <source>The camera refused the still</source>
        <translation>رفضت الكاميرا التقاط الصورة الثابتة</translation>
    </message>
    <message>
        <source>The camera server %1 has no screen to show the picture on: it was started without a desktop session. The picture is shown here only.</source>
        <translation>لا يملك خادم الكاميرا %1 شاشة يعرض عليها الصورة: فقد شُغّل دون جلسة سطح مكتب. تُعرض الصورة هنا فقط.</translation>
    </message>
    <message>
        <source>The camera server %1 does not show the picture on its screen: %2</source>
        <translation>لا يعرض خادم الكاميرا %1 الصورة على شاشته: %2</translation>
    </message>
    <message>
        <source>The camera server %1 cannot open its screen to show the picture there. The server&apos;s log says why.</source>
        <translation>لا يستطيع خادم الكاميرا %1 فتح شاشته لعرض الصورة عليها. يذكر سجل الخادم السبب.</translation>
    </message>
    <message>
        <source>The screen of the camera server %1 ended: the picture is no longer shown there. The camera works on.</source>
        <translation>انتهت شاشة خادم الكاميرا %1: لم تعد الصورة تُعرض هناك. تواصل الكاميرا العمل.</translation>
    </message>
    <message>
        <source>The window that showed the picture on the screen of the camera server %1 ended: the picture is no longer shown there. The camera works on.</source>
        <translation>انتهت النافذة التي كانت تعرض الصورة على شاشة خادم الكاميرا %1: لم تعد الصورة تُعرض هناك. تواصل الكاميرا العمل.</translation>
    </message>
    <message>
        <source>No file was set for the recording</source>
        <translation>لم يُحدَّد ملف للتسجيل</translation>
    </message>
    <message>
        <source>Live video is not running</source>
        <translation>الفيديو المباشر لا يعمل</translation>
    </message>
</context>
<context>
    <name>PrefCameraPage</name>
    <message>
        <source>Low</source>
        <translation>منخفضة</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>متوسطة</translation>
    </message>
    <message>
        <source>High</source>
        <translation>عالية</translation>
    </message>
</context>
<context>
    <name>PrefNetCameraPageUi</name>
    <message>
        <source>Select the network to search for network cameras.</source>
        <translation>اختر الشبكة التي يُبحث فيها عن كاميرات الشبكة.</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>الشبكة </translation>
    </message>
    <message>
        <source>Network selection</source>
        <translation>اختيار الشبكة</translation>
    </message>
    <message>
        <source>Use remote display</source>
        <translation>استخدام العرض البعيد</translation>
    </message>
    <message>
        <source>Switch remote display</source>
        <translation>تبديل العرض البعيد</translation>
    </message>
    <message>
        <source>Switch camera preview on the remote machine</source>
        <translation>تبديل معاينة الكاميرا على الجهاز البعيد</translation>
    </message>
    <message>
        <source>Streaming quality</source>
        <translation>جودة البث</translation>
    </message>
    <message>
        <source>Streaming quality selector</source>
        <translation>محدد جودة البث</translation>
    </message>
    <message>
        <source>Select streamig quality from network cameras</source>
        <translation>اختر جودة البث من كاميرات الشبكة</translation>
    </message>
</context>
</TS>
