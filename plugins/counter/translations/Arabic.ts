<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA">
<context>
    <name>TaCounterTool</name>
    <message>
        <source>The counter colour stays as it is.</source>
        <translation>يبقى لون العداد كما هو.</translation>
    </message>
</context>
<context>
    <name>TaCounterToolUi</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>حجم الخط</translation>
    </message>
    <message>
        <source>px</source>
        <translation>&#xa0;px</translation>
    </message>
    <message>
        <source>Outline width</source>
        <translation>عرض الحد</translation>
    </message>
    <message>
        <source>Use grid</source>
        <translation>استخدام الشبكة</translation>
    </message>
    <message>
        <source>Uses grid to separate counters</source>
        <translation>يفصل العدادات حسب خلايا الشبكة</translation>
    </message>
    <message>
        <source>If grid is visible, counters are created and updated per grid cell.</source>
        <translation>إذا كانت الشبكة ظاهرة، تُنشأ العدادات وتُحدَّث لكل خلية من خلايا الشبكة.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>color picker</source>
        <translation>منتقي الألوان</translation>
    </message>
    <message>
        <source>Qt solutions color picker</source>
        <translation>منتقي الألوان</translation>
    </message>
</context>
<context>
    <name>TaGsManipCounter</name>
    <message>
        <source>Count</source>
        <translation>العدد</translation>
    </message>
    <message>
        <source>% Of Total</source>
        <translation>% من الإجمالي</translation>
    </message>
    <message>
        <source>Delete whole counter</source>
        <translation>حذف العداد بالكامل</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>العداد</translation>
    </message>
    <message>
        <source>pcs</source>
        <translation>قطعة</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Calibration changed. Existing counters will no longer be adequate for the grid.
 Delete the counters?</source>
        <translation>تغيرت المعايرة. لم تعد العدادات الحالية مناسبة للشبكة.
 هل تريد حذف العدادات؟</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>إبقاء</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>عدم إظهار هذه الرسالة مرة أخرى</translation>
    </message>
    <message>
        <source>The counters are kept. The setting &quot;%1&quot; of the group &quot;%2&quot; set to true deletes them without asking.</source>
        <translation>أُبقي على العدادات. إذا عُيّن الإعداد «%1» في المجموعة «%2» على true فإنه يحذفها دون سؤال.</translation>
    </message>
</context>
<context>
    <name>TaTallisk</name>
    <message>
        <source>Counter</source>
        <translation>العداد</translation>
    </message>
</context>
</TS>
