<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA">
<context>
    <name>GuiTabulorUi</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>Open Templates Editor</source>
        <translation>فتح محرر القوالب</translation>
    </message>
    <message>
        <source>Opens Report Template Editor</source>
        <translation>يفتح محرر قوالب التقارير</translation>
    </message>
    <message>
        <source>Generate Report File</source>
        <translation>إنشاء ملف التقرير</translation>
    </message>
    <message>
        <source>Exports current measurments to pdf file.</source>
        <translation>يصدّر القياسات الحالية إلى ملف PDF.</translation>
    </message>
    <message>
        <source>Open Statistics Window</source>
        <translation>فتح نافذة الإحصاءات</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>القالب:</translation>
    </message>
    <message>
        <source>Browse Templates</source>
        <translation>استعراض القوالب</translation>
    </message>
    <message>
        <source>Opens default template for report generation</source>
        <translation>يفتح القالب الافتراضي لإنشاء التقرير</translation>
    </message>
</context>
<context>
    <name>TaAddLinkDialogUi</name>
    <message>
        <source>Insert Link</source>
        <translation>إدراج رابط</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>العنوان:</translation>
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
        <translation>عرض صورة الكاميرا</translation>
    </message>
    <message>
        <source>Image View</source>
        <translation>عرض الصورة</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>العدادات</translation>
    </message>
    <message>
        <source>Min / Median / Max Box</source>
        <translation>مربع الأدنى / الوسيط / الأقصى</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>الاتجاه</translation>
    </message>
    <message>
        <source>Measurements Table</source>
        <translation>جدول القياسات</translation>
    </message>
    <message>
        <source>Statistics Table</source>
        <translation>جدول الإحصاءات</translation>
    </message>
    <message>
        <source>Text Document</source>
        <translation>مستند نصي</translation>
    </message>
</context>
<context>
    <name>TaCameraImageNodeOptionsWidget</name>
    <message>
        <source>Camera image view</source>
        <translation>عرض صورة الكاميرا</translation>
    </message>
    <message>
        <source>Render measurements</source>
        <translation>عرض القياسات</translation>
    </message>
</context>
<context>
    <name>TaCameraImageWidget</name>
    <message>
        <source>Camera image</source>
        <translation>صورة الكاميرا</translation>
    </message>
</context>
<context>
    <name>TaEditorAddImageExtWidget</name>
    <message>
        <source>none</source>
        <translation>بلا</translation>
    </message>
    <message>
        <source>left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>right</source>
        <translation>يمين</translation>
    </message>
</context>
<context>
    <name>TaEditorAddImageExtWidgetUi</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>العرض:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Float:</source>
        <translation>الالتفاف:</translation>
    </message>
</context>
<context>
    <name>TaEditorToolComboUi</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>تسمية نصية</translation>
    </message>
</context>
<context>
    <name>TaEditorToolWidgetUi</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>تسمية نصية</translation>
    </message>
</context>
<context>
    <name>TaFileDialog</name>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>TaFooterWidget</name>
    <message>
        <source>Footer</source>
        <translation>التذييل</translation>
    </message>
</context>
<context>
    <name>TaHeaderWidget</name>
    <message>
        <source>Header</source>
        <translation>الترويسة</translation>
    </message>
</context>
<context>
    <name>TaImageNodeOptionsWidget</name>
    <message>
        <source>Image view</source>
        <translation>عرض الصورة</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>استعراض</translation>
    </message>
    <message>
        <source>Choose image file</source>
        <translation>اختر ملف صورة</translation>
    </message>
    <message>
        <source>Image file(*.png *.jpg *.gif *.tif *.bmp)</source>
        <translation>ملف صورة (*.png *.jpg *.gif *.tif *.bmp)</translation>
    </message>
</context>
<context>
    <name>TaImageWidget</name>
    <message>
        <source>Image</source>
        <translation>الصورة</translation>
    </message>
</context>
<context>
    <name>TaNodeWrapperWidgetUi</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
</context>
<context>
    <name>TaPageCountWidget</name>
    <message>
        <source>Page count</source>
        <translation>عدد الصفحات</translation>
    </message>
</context>
<context>
    <name>TaPictureBlockOptionsWidget</name>
    <message>
        <source>W</source>
        <translation>ع</translation>
    </message>
</context>
<context>
    <name>TaReportKeywords</name>
    <message>
        <source>Creation date (ISO)</source>
        <translation>تاريخ الإنشاء (ISO)</translation>
    </message>
    <message>
        <source>Creation date (Text)</source>
        <translation>تاريخ الإنشاء (نص)</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>وقت الإنشاء</translation>
    </message>
    <message>
        <source>Program name</source>
        <translation>اسم البرنامج</translation>
    </message>
    <message>
        <source>Program version</source>
        <translation>إصدار البرنامج</translation>
    </message>
    <message>
        <source>Program vendor</source>
        <translation>مورّد البرنامج</translation>
    </message>
</context>
<context>
    <name>TaReportTemplatesEditor</name>
    <message>
        <source>Report template editor</source>
        <translation>محرر قوالب التقارير</translation>
    </message>
    <message>
        <source>Report template file (*.rtp)</source>
        <translation>ملف قالب التقرير (*.rtp)</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>الإحصاءات</translation>
    </message>
</context>
<context>
    <name>TaStatisticsCounterPieWidget</name>
    <message>
        <source>Counters</source>
        <translation>العدادات</translation>
    </message>
</context>
<context>
    <name>TaStatisticsMeasurementsTableOptionsWidget</name>
    <message>
        <source>Order by:</source>
        <translation>الترتيب حسب:</translation>
    </message>
    <message>
        <source>default</source>
        <translation>افتراضي</translation>
    </message>
</context>
<context>
    <name>TaStatisticsMeasurementsTableWidget</name>
    <message>
        <source>Object Name</source>
        <translation>اسم الكائن</translation>
    </message>
    <message>
        <source>Object Type</source>
        <translation>نوع الكائن</translation>
    </message>
    <message>
        <source>Value Name</source>
        <translation>اسم القيمة</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>القيمة</translation>
    </message>
    <message>
        <source>Measurements Table</source>
        <translation>جدول القياسات</translation>
    </message>
</context>
<context>
    <name>TaStatisticsMinMedMaxBoxWidget</name>
    <message>
        <source>Min / Median / Max Box</source>
        <translation>مربع الأدنى / الوسيط / الأقصى</translation>
    </message>
</context>
<context>
    <name>TaStatisticsOptionsWidget</name>
    <message>
        <source>Color theme:</source>
        <translation>سمة الألوان:</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>داكن</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>فاتح</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>التجميع حسب:</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>الكائن</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>القياس</translation>
    </message>
    <message>
        <source>W</source>
        <translation>ع</translation>
    </message>
    <message>
        <source>Select columns:</source>
        <translation>اختيار الأعمدة:</translation>
    </message>
</context>
<context>
    <name>TaStatisticsStatsTableWidget</name>
    <message>
        <source>Min</source>
        <translation>الأدنى</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>الأقصى</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>المتوسط</translation>
    </message>
    <message>
        <source>Sigma</source>
        <translation>سيغما</translation>
    </message>
    <message>
        <source>3 Sigma</source>
        <translation>3 سيغما</translation>
    </message>
    <message>
        <source>6 Sigma</source>
        <translation>6 سيغما</translation>
    </message>
    <message>
        <source>Statistics Table</source>
        <translation>جدول الإحصاءات</translation>
    </message>
    <message>
        <source>Object Type</source>
        <translation>نوع الكائن</translation>
    </message>
    <message>
        <source>Measurement Type</source>
        <translation>نوع القياس</translation>
    </message>
</context>
<context>
    <name>TaStatisticsTrendWidget</name>
    <message>
        <source>Trend</source>
        <translation>الاتجاه</translation>
    </message>
</context>
<context>
    <name>TaStatisticsUnitConverter</name>
    <message>
        <source>deg</source>
        <translation>درجة</translation>
    </message>
    <message>
        <source>pcs</source>
        <translation>قطعة</translation>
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
        <translation>إحصاءات القياس</translation>
    </message>
</context>
<context>
    <name>TaTemplateModel</name>
    <message>
        <source>Cannot read</source>
        <translation>تتعذر القراءة</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>يتعذر فتح الملف %1</translation>
    </message>
    <message>
        <source>Error reading file</source>
        <translation>خطأ في قراءة الملف</translation>
    </message>
    <message>
        <source>Cannot read file %1</source>
        <translation>يتعذر قراءة الملف %1</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>يتعذر الحفظ</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>يتعذر إنشاء الملف %1</translation>
    </message>
    <message>
        <source>Cannot read file %1: too deeply nested document</source>
        <translation>يتعذر قراءة الملف %1: المستند متداخل بعمق مفرط</translation>
    </message>
</context>
<context>
    <name>TaTemplatesEditorWindow</name>
    <message>
        <source>Add block</source>
        <translation>إضافة كتلة</translation>
    </message>
    <message>
        <source>The template is modified, do you want to save it first?</source>
        <translation>تم تعديل القالب، هل تريد حفظه أولاً؟</translation>
    </message>
    <message>
        <source>Choose file to open</source>
        <translation>اختر ملفًا لفتحه</translation>
    </message>
    <message>
        <source>Choose file to save</source>
        <translation>اختر ملفًا للحفظ</translation>
    </message>
    <message>
        <source>Choose file to print to</source>
        <translation>اختر ملفًا للطباعة إليه</translation>
    </message>
    <message>
        <source>Pdf file (*.pdf)</source>
        <translation>ملف PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>فشل الحفظ</translation>
    </message>
    <message>
        <source>Cannot write to file %1</source>
        <translation>تتعذر الكتابة في الملف %1</translation>
    </message>
    <message>
        <source>[new]</source>
        <translation>[جديد]</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>هل أنت متأكد؟</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Save as ...</source>
        <translation>حفظ باسم ...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
</context>
<context>
    <name>TaTemplatesEditorWindowUi</name>
    <message>
        <source>Report Templates Editor</source>
        <translation>محرر قوالب التقارير</translation>
    </message>
</context>
<context>
    <name>TaTextDocumentNodeOptionsWidget</name>
    <message>
        <source>Insert tag</source>
        <translation>إدراج وسم</translation>
    </message>
    <message>
        <source>Choose image file</source>
        <translation>اختر ملف صورة</translation>
    </message>
    <message>
        <source>Image file(*.png *.jpg *.gif *.tif *.bmp)</source>
        <translation>ملف صورة (*.png *.jpg *.gif *.tif *.bmp)</translation>
    </message>
</context>
<context>
    <name>TaTextDocumentNodeWidget</name>
    <message>
        <source>Text document</source>
        <translation>مستند نصي</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
</context>
<context>
    <name>TaWindowTitleBarUi</name>
    <message>
        <source>Frame</source>
        <translation>الإطار</translation>
    </message>
    <message>
        <source>Window title</source>
        <translation>عنوان النافذة</translation>
    </message>
</context>
<context>
    <name>Tabulor</name>
    <message>
        <source>Statistics tools</source>
        <translation>أدوات الإحصاءات</translation>
    </message>
    <message>
        <source>Select Template File</source>
        <translation>اختيار ملف القالب</translation>
    </message>
    <message>
        <source>Report Template File (*.rtp)</source>
        <translation>ملف قالب التقرير (*.rtp)</translation>
    </message>
    <message>
        <source>No report template selected.</source>
        <translation>لم يُحدَّد أي قالب تقرير.</translation>
    </message>
</context>
</TS>
