<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA">
<context>
    <name>NxScanHandler</name>
    <message>
        <source>Scan in progress</source>
        <translation>المسح قيد التنفيذ</translation>
    </message>
    <message>
        <source>Scan already run</source>
        <translation>المسح قيد التشغيل بالفعل</translation>
    </message>
    <message>
        <source>XY move</source>
        <translation>تحريك XY</translation>
    </message>
    <message>
        <source>Timeout of %0</source>
        <translation>انتهت مهلة %0</translation>
    </message>
    <message>
        <source>Image decode</source>
        <translation>فك ترميز الصورة</translation>
    </message>
    <message>
        <source>Image snapshot</source>
        <translation>لقطة صورة</translation>
    </message>
    <message>
        <source>Too big image (above %1&#xa0;MPix) requested. Cannot create</source>
        <translation>طُلبت صورة كبيرة جدًا (أكثر من %1&#xa0;MPix). يتعذر إنشاؤها</translation>
    </message>
    <message>
        <source>Cannot create the mosaic image of %1 x %2&#xa0;pixels: %3</source>
        <translation>تعذّر إنشاء صورة الفسيفساء بحجم %1 x %2&#xa0;بكسل: %3</translation>
    </message>
    <message>
        <source>The stage is still on its way. Start the scan once it stands.</source>
        <translation>المنصة لا تزال في طريقها. ابدأ المسح عندما تتوقف.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>MoveXY</source>
        <translation>تحريك XY</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>لقطة</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>انتظار</translation>
    </message>
</context>
<context>
    <name>TaGuiAutomationXY</name>
    <message>
        <source>XY Scan</source>
        <translation>مسح XY</translation>
    </message>
    <message>
        <source>No active camera</source>
        <translation>لا توجد كاميرا نشطة</translation>
    </message>
    <message>
        <source>Camera is not in live view</source>
        <translation>الكاميرا ليست في وضع العرض المباشر</translation>
    </message>
    <message>
        <source>No accessories found</source>
        <translation>لم يُعثر على ملحقات</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>No access to the camera</source>
        <translation>لا يمكن الوصول إلى الكاميرا</translation>
    </message>
    <message>
        <source>Wrong scan parameter</source>
        <translation>معلمة مسح خاطئة</translation>
    </message>
    <message>
        <source>Cannot get current image size from the camera.</source>
        <translation>يتعذر الحصول على حجم الصورة الحالي من الكاميرا.</translation>
    </message>
    <message>
        <source>Current objective %0 not calibrated. Select calibrated objective or calibrate.</source>
        <translation>العدسة الشيئية الحالية %0 غير معايرة. اختر عدسة شيئية معايرة أو أجرِ المعايرة.</translation>
    </message>
    <message>
        <source>Not activated</source>
        <translation>غير مفعّل</translation>
    </message>
    <message>
        <source>XY stage not activated. Use XY tool to activate/home the stage before using the tool.</source>
        <translation>منصة XY غير مفعّلة. استخدم أداة XY لتفعيل المنصة أو إرجاعها إلى الموضع المرجعي قبل استخدام الأداة.</translation>
    </message>
    <message>
        <source>Cannot start</source>
        <translation>يتعذر البدء</translation>
    </message>
    <message>
        <source>Command: &apos;%0&apos; returned error. Repeat the command?</source>
        <translation>الأمر: «%0» أعاد خطأ. هل تريد تكرار الأمر؟</translation>
    </message>
    <message>
        <source>A scan has at most %1 columns.</source>
        <translation>يضم المسح %1 عمودًا على الأكثر.</translation>
    </message>
    <message>
        <source>A scan has at most %1 rows.</source>
        <translation>يضم المسح %1 صفًا على الأكثر.</translation>
    </message>
    <message>
        <source>From the top-left corner at X&#xa0;=&#xa0;%1&#xa0;µm, the stage&apos;s travel up to X&#xa0;=&#xa0;%2&#xa0;µm leaves room for no more columns of %3&#xa0;µm at a margin of %4&#xa0;%. For more columns, set the top-left corner farther from that end.</source>
        <translation>من الزاوية العلوية اليسرى عند X&#xa0;=&#xa0;%1&#xa0;µm حتى نهاية مسار المنصة عند X&#xa0;=&#xa0;%2&#xa0;µm لا يبقى مكان لأعمدة أخرى بعرض %3&#xa0;µm مع تداخل %4&#xa0;%. لمزيد من الأعمدة، عيّن الزاوية العلوية اليسرى أبعد عن تلك النهاية.</translation>
    </message>
    <message>
        <source>From the top-left corner at Y&#xa0;=&#xa0;%1&#xa0;µm, the stage&apos;s travel up to Y&#xa0;=&#xa0;%2&#xa0;µm leaves room for no more rows of %3&#xa0;µm at a margin of %4&#xa0;%. For more rows, set the top-left corner farther from that end.</source>
        <translation>من الزاوية العلوية اليسرى عند Y&#xa0;=&#xa0;%1&#xa0;µm حتى نهاية مسار المنصة عند Y&#xa0;=&#xa0;%2&#xa0;µm لا يبقى مكان لصفوف أخرى بارتفاع %3&#xa0;µm مع تداخل %4&#xa0;%. لمزيد من الصفوف، عيّن الزاوية العلوية اليسرى أبعد عن تلك النهاية.</translation>
    </message>
</context>
<context>
    <name>TaGuiAutomationXYUi</name>
    <message>
        <source>Rows</source>
        <translation>صفوف</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>أعمدة</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>التداخل</translation>
    </message>
    <message>
        <source>Smooth seams</source>
        <translation>وصلات سلسة</translation>
    </message>
    <message>
        <source>Devignetting</source>
        <translation>تصحيح التظليل الطرفي</translation>
    </message>
    <message>
        <source>Device Automation</source>
        <translation>أتمتة الأجهزة</translation>
    </message>
    <message>
        <source>Number of rows</source>
        <translation>عدد الصفوف</translation>
    </message>
    <message>
        <source>Number of rows in the scan</source>
        <translation>عدد الصفوف في المسح</translation>
    </message>
    <message>
        <source>Number of columns</source>
        <translation>عدد الأعمدة</translation>
    </message>
    <message>
        <source>Number of columns in the scan</source>
        <translation>عدد الأعمدة في المسح</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Overlapping margins</source>
        <translation>الهوامش المتداخلة</translation>
    </message>
    <message>
        <source>Overlapping margins between neighbouring tiles.</source>
        <translation>الهوامش المتداخلة بين أجزاء الصورة المتجاورة.</translation>
    </message>
    <message>
        <source>Use blended seams</source>
        <translation>استخدام الوصلات الممزوجة</translation>
    </message>
    <message>
        <source>Overlapped margins between neigbours will be blended together to achive smooth seams.</source>
        <translation>تُمزج الهوامش المتداخلة بين أجزاء الصورة المتجاورة للحصول على وصلات سلسة.</translation>
    </message>
    <message>
        <source>Use devignetting for images</source>
        <translation>استخدام تصحيح التظليل الطرفي للصور</translation>
    </message>
    <message>
        <source>When selected, every snapshot made has devignetting applied. That can compensate differences in lightness between edges and center of an image.</source>
        <translation>عند التحديد، يُطبَّق تصحيح التظليل الطرفي على كل لقطة. ويمكن لذلك أن يعوض فروق السطوع بين حواف الصورة ومركزها.</translation>
    </message>
    <message>
        <source>TL</source>
        <translation>أعلى اليسار</translation>
    </message>
    <message>
        <source>Set current pos as top-left</source>
        <translation>الموضع الحالي كأعلى اليسار</translation>
    </message>
    <message>
        <source>Set the current position as top-left for XY scanning.</source>
        <translation>تعيين الموضع الحالي كالزاوية العلوية اليسرى لمسح XY.</translation>
    </message>
    <message>
        <source>BR</source>
        <translation>أسفل اليمين</translation>
    </message>
    <message>
        <source>Set current pos. as bottom-right</source>
        <translation>الموضع الحالي كأسفل اليمين</translation>
    </message>
    <message>
        <source>Set the current position as bottom-right for XY scanning.</source>
        <translation>تعيين الموضع الحالي كالزاوية السفلية اليمنى لمسح XY.</translation>
    </message>
</context>
<context>
    <name>TaGuiStagePreview</name>
    <message>
        <source>XY stage 
 not activated.</source>
        <translation>منصة XY 
 غير مفعّلة.</translation>
    </message>
</context>
</TS>
