<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA">
<context>
    <name>TaSampleReport</name>
    <message>
        <source>Simulated microscope</source>
        <translation>المجهر المحاكى</translation>
    </message>
    <message>
        <source>sample slide</source>
        <translation>شريحة العينة</translation>
    </message>
    <message>
        <source>Statistics of the simulated specimen</source>
        <translation>إحصاءات العينة المحاكاة</translation>
    </message>
    <message>
        <source>Statistics report</source>
        <translation>تقرير الإحصاءات</translation>
    </message>
    <message>
        <source>Printed on %1 by %2 %3 of %4.</source>
        <translation>طُبع في %1 بواسطة %2 %3 من %4.</translation>
    </message>
    <message>
        <source>Inspection of the simulated specimen</source>
        <translation>فحص العينة المحاكاة</translation>
    </message>
    <message>
        <source>The test target below travels inside the template; the camera picture after it is what the simulated microscope shows now, with the operator&apos;s measurements drawn in.</source>
        <translation>هدف الاختبار أدناه محفوظ داخل القالب؛ وصورة الكاميرا التي تليه هي ما يعرضه المجهر المحاكى الآن، مع القياسات التي رسمها المشغّل.</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>القياسات</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>الطريقة</translation>
    </message>
    <message>
        <source>The still was taken through the device set of the simulated camera and calibrated with the objective&apos;s scale. A line and a rectangle were drawn in the image editor; the report block above shows the same picture turned by a quarter and without them.</source>
        <translation>التُقطت الصورة الثابتة عبر مجموعة أجهزة الكاميرا المحاكاة وتمّت معايرتها بمقياس العدسة الشيئية. رُسم خط ومستطيل في محرر الصور؛ وتعرض كتلة التقرير أعلاه الصورة نفسها مُدارة ربع دورة ومن دونهما.</translation>
    </message>
    <message>
        <source>Every block is laid out on A4 pages at the template&apos;s page width; a block that does not fit below the one before it starts the next page.</source>
        <translation>تُرتَّب كل كتلة على صفحات A4 بعرض صفحة القالب؛ والكتلة التي لا تتسع أسفل الكتلة السابقة تبدأ الصفحة التالية.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>ملاحظات</translation>
    </message>
    <message>
        <source>Header, footer and page numbers repeat on every page. The keywords of the header and of the first text block are replaced when the report is printed, so a template printed tomorrow shows tomorrow&apos;s date.</source>
        <translation>تتكرر الترويسة والتذييل وأرقام الصفحات في كل صفحة. تُستبدل وسوم الترويسة وكتلة النص الأولى عند طباعة التقرير، فيعرض القالب المطبوع غدًا تاريخ الغد.</translation>
    </message>
    <message>
        <source>Pictures in a template are read only from the template itself or from regular files, and never above 100 megapixels.</source>
        <translation>لا تُقرأ صور القالب إلا من القالب نفسه أو من ملفات عادية، ولا تتجاوز أبدًا 100 ميغابكسل.</translation>
    </message>
    <message>
        <source>Inspection report</source>
        <translation>تقرير الفحص</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>an object and its measured values</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between two measured values of one object</comment>
        <translation>، </translation>
    </message>
</context>
</TS>
