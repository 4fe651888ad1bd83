<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA">
<context>
    <name>TaClipExporter</name>
    <message>
        <source>Frame </source>
        <translation>الإطار </translation>
    </message>
    <message>
        <source> of </source>
        <translation> من </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
</context>
<context>
    <name>TaGuiClipExport</name>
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
    <message>
        <source>Invalid compression</source>
        <translation>ضغط غير صالح</translation>
    </message>
    <message>
        <source>Cannot use selected compressor. Media type can be incompatible.</source>
        <translation>يتعذر استخدام الضاغط المحدد. قد يكون نوع الوسائط غير متوافق.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>فشل التصدير</translation>
    </message>
    <message>
        <source>Export failed to start or terminated unexpectedly. Look into log for details.</source>
        <translation>فشل بدء التصدير أو انتهى بشكل غير متوقع. راجع السجل للتفاصيل.</translation>
    </message>
    <message>
        <source>Export incomplete</source>
        <translation>التصدير غير مكتمل</translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s) did not arrive in time and are missing from the file: %1</source>
        <translation>
            <numerusform>لم تصل %n إطارات في الوقت المحدد وهي مفقودة من الملف: %1</numerusform>
            <numerusform>لم يصل %n إطار في الوقت المحدد وهو مفقود من الملف: %1</numerusform>
            <numerusform>لم يصل إطاران في الوقت المحدد وهما مفقودان من الملف: %1</numerusform>
            <numerusform>لم تصل %n إطارات في الوقت المحدد وهي مفقودة من الملف: %1</numerusform>
            <numerusform>لم يصل %n إطارًا في الوقت المحدد وهي مفقودة من الملف: %1</numerusform>
            <numerusform>لم يصل %n إطار في الوقت المحدد وهي مفقودة من الملف: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaGuiClipExportData</name>
    <message>
        <source>Video Export</source>
        <translation>تصدير الفيديو</translation>
    </message>
    <message>
        <source>Video compression</source>
        <translation>ضغط الفيديو</translation>
    </message>
    <message>
        <source>Quality/bitrate</source>
        <translation>الجودة/معدل البت</translation>
    </message>
    <message>
        <source>Target Frame Rate</source>
        <translation>معدل الإطارات المستهدف</translation>
    </message>
    <message>
        <source>&#xa0;FPS</source>
        <translation>&#xa0;إطار/ث</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>تغيير الحجم</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>&#xa0;pix</source>
        <translation>&#xa0;px</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <source>Keep Proportions</source>
        <translation>الحفاظ على التناسب</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>إطار البداية</translation>
    </message>
    <message>
        <source>End Frame</source>
        <translation>إطار النهاية</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>TaKliperon</name>
    <message>
        <source>A clip is exported only with an operator at the screen.</source>
        <translation>لا يُصدَّر المقطع إلا بوجود مشغّل أمام الشاشة.</translation>
    </message>
</context>
</TS>
