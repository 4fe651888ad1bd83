<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA">
<context>
    <name>TaPriorPortDialogUi</name>
    <message>
        <source>Dialog</source>
        <translation>اختيار رقم منفذ COM</translation>
    </message>
    <message>
        <source>Port number:</source>
        <translation>رقم المنفذ:</translation>
    </message>
</context>
<context>
    <name>TaPriorScanDevice</name>
    <message>
        <source>Prior scan device not found on port %1.
Please try another port or abort connection.</source>
        <translation>لم يُعثر على جهاز المسح Prior على المنفذ %1.
يرجى تجربة منفذ آخر أو إلغاء الاتصال.</translation>
    </message>
    <message>
        <source>Prior scan device not found</source>
        <translation>لم يُعثر على جهاز المسح Prior</translation>
    </message>
    <message>
        <source>Set %1/ScanPort to the port of the Prior controller.</source>
        <translation>اضبط %1/ScanPort على منفذ وحدة التحكم Prior.</translation>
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
        <translation>جارٍ تهيئة المنصة</translation>
    </message>
    <message>
        <source>The XY stage is about to do the home run. Please make sure that the stage can move freely.
Is it ok to start?</source>
        <translation>ستنفذ منصة XY الرجوع إلى الموضع المرجعي. يرجى التأكد من أن المنصة تتحرك بحرية.
هل تريد البدء؟</translation>
    </message>
    <message>
        <source>Don&apos;t display again</source>
        <translation>عدم العرض مرة أخرى</translation>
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
        <translation>جارٍ تهيئة Z</translation>
    </message>
    <message>
        <source>Don&apos;t display again</source>
        <translation>عدم العرض مرة أخرى</translation>
    </message>
    <message>
        <source>The Z focus is about to do the home run. Please make sure that it can move freely.
Is it ok to start?</source>
        <translation>سينفذ محرك التركيز البؤري Z الرجوع إلى الموضع المرجعي. يرجى التأكد من أنه يتحرك بحرية.
هل تريد البدء؟</translation>
    </message>
    <message>
        <source>The current Z position will be used as neutral (zero). Make manual adjustment if necessary.</source>
        <translation>سيُستخدم موضع Z الحالي موضعًا محايدًا (صفرًا). اضبطه يدويًا إذا لزم الأمر.</translation>
    </message>
</context>
</TS>
