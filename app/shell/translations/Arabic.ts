<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA">
<context>
    <name>BoundedFile</name>
    <message numerus="yes">
        <source>%1 holds %2&#xa0;byte(s), more than the %3 allowed</source>
        <translation>
            <numerusform>يحتوي %1 على %2&#xa0;بايت، أكثر من %3 المسموح بها</numerusform>
            <numerusform>يحتوي %1 على %2&#xa0;بايت، أكثر من %3 المسموح بها</numerusform>
            <numerusform>يحتوي %1 على %2&#xa0;بايت، أكثر من %3 المسموح بها</numerusform>
            <numerusform>يحتوي %1 على %2&#xa0;بايتات، أكثر من %3 المسموح بها</numerusform>
            <numerusform>يحتوي %1 على %2&#xa0;بايتًا، أكثر من %3 المسموح بها</numerusform>
            <numerusform>يحتوي %1 على %2&#xa0;بايت، أكثر من %3 المسموح بها</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is larger than the %2&#xa0;byte(s) allowed</source>
        <translation>
            <numerusform>%1 أكبر من %2&#xa0;بايت المسموح بها</numerusform>
            <numerusform>%1 أكبر من %2&#xa0;بايت المسموح بها</numerusform>
            <numerusform>%1 أكبر من %2&#xa0;بايت المسموح بها</numerusform>
            <numerusform>%1 أكبر من %2&#xa0;بايتات المسموح بها</numerusform>
            <numerusform>%1 أكبر من %2&#xa0;بايتًا المسموح بها</numerusform>
            <numerusform>%1 أكبر من %2&#xa0;بايت المسموح بها</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IniVariantCheck</name>
    <message>
        <source>an escape at byte %1 that cannot be decoded</source>
        <translation>تسلسل هروب عند البايت %1 لا يمكن فك ترميزه</translation>
    </message>
    <message>
        <source>a variant value at byte %1 that ends before its type</source>
        <translation>قيمة Variant عند البايت %1 تنتهي قبل نوعها</translation>
    </message>
    <message>
        <source>an escaped &quot;@&quot; at byte %1</source>
        <translation>«@» مُهرَّب عند البايت %1</translation>
    </message>
    <message>
        <source>a variant value of type %1 at byte %2, which settings do not hold</source>
        <translation>قيمة Variant من النوع %1 عند البايت %2 لا تحتفظ بها الإعدادات</translation>
    </message>
</context>
<context>
    <name>PrefStorageIndividualOptions</name>
    <message>
        <source>High</source>
        <translation>عالية</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>متوسطة</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>منخفضة</translation>
    </message>
    <message>
        <source>Incorrect file name</source>
        <translation>اسم ملف غير صحيح</translation>
    </message>
    <message>
        <source>No perrmision to write file or incorrect character(s) in the file components.</source>
        <translation>لا يوجد إذن بكتابة الملف أو توجد أحرف غير صحيحة في أجزاء اسم الملف.</translation>
    </message>
    <message>
        <source>Individual Save Options Info</source>
        <translation>معلومات خيارات الحفظ الفردية</translation>
    </message>
    <message>
        <source>Location: the folder the stills are saved in; choose it with Browse.

File name: up to three parts joined in the order you give them: the barcode or QR-code field, the letters-and-numbers field, and the name field with its three-digit start number. Order 0 leaves a part out; 1 to 3 make it the first to third part. The start number goes back to 001 when the name&apos;s content changes. The parts are joined with &quot;_&quot; automatically. Special characters that cannot stand in a file name are replaced by &quot;_&quot; and reported.

Image format: the file type of the stills and its options.

The two check boxes are off by default.</source>
        <translation>الموقع: المجلد الذي تُحفظ فيه الصور الثابتة؛ اختره بزر استعراض.

اسم الملف: حتى ثلاثة أجزاء تُربط بالترتيب الذي تحدده: حقل الرمز الشريطي أو رمز QR، وحقل الحروف والأرقام، وحقل الاسم مع رقم البداية المكون من ثلاث خانات. الترتيب 0 يستبعد الجزء؛ و1 إلى 3 تجعله الجزء الأول إلى الثالث. يعود رقم البداية إلى 001 عند تغير محتوى الاسم. تُربط الأجزاء تلقائيًا بالرمز «_». تُستبدل الأحرف الخاصة التي لا يمكن أن ترد في اسم ملف بالرمز «_» ويُبلَّغ عنها.

تنسيق الصورة: نوع ملف الصور الثابتة وخياراته.

مربعا الاختيار غير محددين افتراضيًا.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>فتح المجلد</translation>
    </message>
</context>
<context>
    <name>PrefStorageIndividualOptionsUi</name>
    <message>
        <source>File Save Settings</source>
        <translation>إعدادات حفظ الملفات</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>استعراض...</translation>
    </message>
    <message>
        <source>File Name (Prefix + 3-digit number)</source>
        <translation>اسم الملف (بادئة + رقم من 3 خانات)</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>الترتيب:</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>الرمز الشريطي</translation>
    </message>
    <message>
        <source>Letters | Numbers</source>
        <translation>حروف | أرقام</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Start Number:</source>
        <translation>رقم البداية:</translation>
    </message>
    <message>
        <source>Image Format</source>
        <translation>تنسيق الصورة</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>النوع:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>الخيارات:</translation>
    </message>
    <message>
        <source>High</source>
        <translation>عالية</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>متوسطة</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>منخفضة</translation>
    </message>
    <message>
        <source>Show this dialog after capture</source>
        <translation>إظهار مربع الحوار هذا بعد الالتقاط</translation>
    </message>
    <message>
        <source>Create new target folder from file name</source>
        <translation>إنشاء مجلد وجهة جديد من اسم الملف</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>تعليمات</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>The previous settings could not be restored; the changes made in the preferences stay in force.
%1</source>
        <translation>تعذرت استعادة الإعدادات السابقة؛ تبقى التغييرات التي أُجريت في التفضيلات سارية.
%1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>التفضيلات</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Image count must be greater than 1!</source>
        <translation>يجب أن يكون عدد الصور أكبر من 1!</translation>
    </message>
    <message>
        <source>Duration must be greater than 0!</source>
        <translation>يجب أن تكون المدة أكبر من 0!</translation>
    </message>
    <message>
        <source>Duration must not exceed 24h!</source>
        <translation>يجب ألا تتجاوز المدة 24 ساعة!</translation>
    </message>
    <message>
        <source>Interval must be greater than expTime!</source>
        <translation>يجب أن يكون الفاصل الزمني أكبر من زمن التعريض!</translation>
    </message>
    <message>
        <source>Duration too low or ImageCount too high!</source>
        <translation>المدة قصيرة جدًا أو عدد الصور كبير جدًا!</translation>
    </message>
    <message>
        <source>Duration too low or Interval too high!</source>
        <translation>المدة قصيرة جدًا أو الفاصل الزمني طويل جدًا!</translation>
    </message>
    <message>
        <source>Frame %1</source>
        <translation>الإطار %1</translation>
    </message>
</context>
<context>
    <name>StyleTheme</name>
    <message>
        <source>Theme %1 is invalid: %2 (line %3)</source>
        <translation>السمة %1 غير صالحة: %2 (السطر %3)</translation>
    </message>
    <message>
        <source>Theme %1 is invalid: %2</source>
        <translation>السمة %1 غير صالحة: %2</translation>
    </message>
    <message>
        <source>document type declarations and entities are not allowed</source>
        <translation>لا يُسمح بتعريفات نوع المستند ولا بالكيانات</translation>
    </message>
    <message>
        <source>the root element must be &lt;theme&gt;</source>
        <translation>يجب أن يكون العنصر الجذر &lt;theme&gt;</translation>
    </message>
    <message>
        <source>unexpected element &lt;%1&gt;</source>
        <translation>عنصر غير متوقع &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the colour name &quot;%1&quot; is not an identifier</source>
        <translation>اسم اللون «%1» ليس معرّفًا</translation>
    </message>
    <message>
        <source>the colour &quot;%1&quot; is defined twice</source>
        <translation>اللون «%1» معرّف مرتين</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is not a colour</source>
        <translation>«%1» في «%2» ليس لونًا</translation>
    </message>
    <message>
        <source>more than %1 colours</source>
        <translation>أكثر من %1 لون</translation>
    </message>
    <message>
        <source>it defines no colours</source>
        <translation>لا يعرّف أي لون</translation>
    </message>
</context>
<context>
    <name>TaAbruptEnd</name>
    <message>
        <source>%1: the display ended, and the program with it.</source>
        <translation>%1: انتهت الشاشة، وانتهى البرنامج معها.</translation>
    </message>
</context>
<context>
    <name>TaAppMenuBar</name>
    <message>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>التفضيلات</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>وضع العرض التقديمي</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>الشبكة</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>التقاطع</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>الخدمة</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>تعليمات</translation>
    </message>
    <message>
        <source>Update Check</source>
        <translation>التحقق من التحديثات</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>الموقع الإلكتروني</translation>
    </message>
    <message>
        <source>Log File</source>
        <translation>ملف السجل</translation>
    </message>
    <message>
        <source>Show hidden dialogs</source>
        <translation>إظهار مربعات الحوار المخفية</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Service Mode</source>
        <translation>وضع الخدمة</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Local camera</source>
        <translation>كاميرا محلية</translation>
    </message>
    <message>
        <source>Storage Options</source>
        <translation>خيارات التخزين</translation>
    </message>
    <message>
        <source>Device Configuration</source>
        <translation>تكوين الأجهزة</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>شريط الحالة</translation>
    </message>
    <message>
        <source>Elements of Style</source>
        <translation>عناصر النمط</translation>
    </message>
    <message>
        <source>Additional Services</source>
        <translation>خدمات إضافية</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>To activate/deactivate service mode, restart the application!</source>
        <translation>لتفعيل وضع الخدمة أو إلغاء تفعيله، أعد تشغيل التطبيق!</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>الإصدار:</translation>
    </message>
    <message>
        <source>Licenses ...</source>
        <translation>التراخيص ...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Error: License file not found in installation location.</source>
        <translation>خطأ: لم يُعثر على ملف الترخيص في موقع التثبيت.</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>التراخيص</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>Last Session</source>
        <translation>الجلسة الأخيرة</translation>
    </message>
    <message>
        <source>User Profiles</source>
        <translation>ملفات المستخدمين الشخصية</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>User Profile: </source>
        <translation>الملف الشخصي للمستخدم: </translation>
    </message>
    <message>
        <source>Profile name settings</source>
        <translation>إعدادات اسم الملف الشخصي</translation>
    </message>
    <message>
        <source>New profile name:</source>
        <translation>اسم الملف الشخصي الجديد:</translation>
    </message>
    <message>
        <source>Password for protected profile?</source>
        <translation>كلمة مرور الملف الشخصي المحمي؟</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>كلمة المرور:</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete profile because of wrong password!</source>
        <translation>تعذر حذف الملف الشخصي بسبب كلمة مرور خاطئة!</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete profile!</source>
        <translation>تعذر حذف الملف الشخصي!</translation>
    </message>
    <message>
        <source>Cannot save %1: files of this type cannot be written.</source>
        <translation>يتعذر حفظ %1: لا يمكن كتابة ملفات من هذا النوع.</translation>
    </message>
    <message>
        <source>The last %1 session was not properely closed. Do you want to use settings from the last succesful session? If &apos;No&apos; is selected, then the session will use the recent settings.</source>
        <translation>لم تُغلق جلسة %1 الأخيرة بشكل صحيح. هل تريد استخدام إعدادات آخر جلسة ناجحة؟ إذا اخترت «لا»، فستستخدم الجلسة أحدث الإعدادات.</translation>
    </message>
    <message>
        <source>Overwriting settings</source>
        <translation>الكتابة فوق الإعدادات</translation>
    </message>
    <message>
        <source>Current settings wil be overwritten by values from the chosen profile!
If you want to preserve them, then press &apos;Cancel&apos;
and store in a new profile.</source>
        <translation>ستُستبدل الإعدادات الحالية بقيم من الملف الشخصي المختار!
إذا أردت الاحتفاظ بها، فاضغط «إلغاء»
واحفظها في ملف شخصي جديد.</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>الكتابة فوق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Please enter a name for the profile.</source>
        <translation>يرجى إدخال اسم للملف الشخصي.</translation>
    </message>
    <message>
        <source>A profile name cannot hold &quot;/&quot; or &quot;\&quot;.</source>
        <translation>لا يمكن أن يحتوي اسم الملف الشخصي على «/» أو «\».</translation>
    </message>
    <message>
        <source>A profile name cannot start with a dot or hold &quot;..&quot;.</source>
        <translation>لا يمكن أن يبدأ اسم الملف الشخصي بنقطة أو يحتوي على «..».</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; belongs to the settings of this session; please choose another name.</source>
        <translation>الاسم «%1» يخص إعدادات هذه الجلسة؛ يرجى اختيار اسم آخر.</translation>
    </message>
    <message>
        <source>Couldn&apos;t overwrite protected profile!</source>
        <translation>تعذرت الكتابة فوق الملف الشخصي المحمي!</translation>
    </message>
    <message>
        <source>Password for profile?</source>
        <translation>كلمة مرور الملف الشخصي؟</translation>
    </message>
    <message>
        <source>A profile password may hold only letters, digits and signs of the Latin-1 character set. The profile was not stored.</source>
        <translation>لا يمكن أن تحتوي كلمة مرور الملف الشخصي إلا على حروف وأرقام ورموز من مجموعة أحرف Latin-1. لم يُخزَّن الملف الشخصي.</translation>
    </message>
</context>
<context>
    <name>TaCameraHandler</name>
    <message>
        <source>High video quality is activated. Video frame rate may decrease if not enough hardware resources!</source>
        <translation>جودة الفيديو العالية مفعّلة. قد ينخفض معدل إطارات الفيديو إذا لم تكفِ موارد الأجهزة!</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>LensChange</source>
        <translation>تغيير العدسة</translation>
    </message>
    <message>
        <source>Have you changed the lens? If so, make sure the proper objective calibration is selected.</source>
        <translation>هل غيّرت العدسة؟ إذا كان الأمر كذلك، فتأكد من تحديد معايرة العدسة الشيئية الصحيحة.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Make sure, that the correct calibration has been selected.
Proceed?</source>
        <translation>تأكد من تحديد المعايرة الصحيحة.
هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>TimeLapse</source>
        <translation>التصوير الفاصل زمنيًا</translation>
    </message>
    <message>
        <source>Calibration will be used.
</source>
        <translation>ستُستخدم المعايرة.
</translation>
    </message>
    <message>
        <source>You have set the calibration to: %1.
</source>
        <translation>لقد ضبطت المعايرة على: %1.
</translation>
    </message>
    <message>
        <source>Single shot</source>
        <translation>لقطة مفردة</translation>
    </message>
    <message>
        <source>Take picture failed</source>
        <translation>فشل التقاط الصورة</translation>
    </message>
    <message>
        <source>Take picture failed. Try it again!</source>
        <translation>فشل التقاط الصورة. حاول مرة أخرى!</translation>
    </message>
    <message>
        <source>Take picture failed. Cannot read image.</source>
        <translation>فشل التقاط الصورة. يتعذر قراءة الصورة.</translation>
    </message>
    <message>
        <source>Image format unsupported. Cannot decode image.</source>
        <translation>تنسيق الصورة غير مدعوم. يتعذر فك ترميز الصورة.</translation>
    </message>
    <message>
        <source>Decode failed</source>
        <translation>فشل فك الترميز</translation>
    </message>
    <message>
        <source>Take picture failed. Cannot write image.</source>
        <translation>فشل التقاط الصورة. يتعذر كتابة الصورة.</translation>
    </message>
    <message>
        <source>Starting Timelapse failed</source>
        <translation>فشل بدء التصوير الفاصل زمنيًا</translation>
    </message>
    <message>
        <source>Starting Timelapse not possible because AutoSave is not activated!</source>
        <translation>لا يمكن بدء التصوير الفاصل زمنيًا لأن الحفظ التلقائي غير مفعّل!</translation>
    </message>
    <message>
        <source>The camera was switched off.</source>
        <translation>تم إيقاف تشغيل الكاميرا.</translation>
    </message>
    <message>
        <source>The connection to the camera server was lost.</source>
        <translation>انقطع الاتصال بخادم الكاميرا.</translation>
    </message>
    <message>
        <source>The camera was lost.</source>
        <translation>لم تعد الكاميرا متاحة.</translation>
    </message>
    <message>
        <source>Take picture failed. The camera did not take the still.</source>
        <translation>فشل التقاط الصورة. لم تلتقط الكاميرا الصورة الثابتة.</translation>
    </message>
    <message>
        <source>Take picture failed. The camera did not take the still:
%1</source>
        <translation>فشل التقاط الصورة. لم تلتقط الكاميرا الصورة الثابتة:
%1</translation>
    </message>
    <message>
        <source>Time-lapse ended</source>
        <translation>انتهى التصوير الفاصل زمنيًا</translation>
    </message>
    <message>
        <source>The time-lapse series has ended before its first still. %1</source>
        <translation>انتهت سلسلة التصوير الفاصل زمنيًا قبل أول صورة ثابتة. %1</translation>
    </message>
    <message>
        <source>The time-lapse series has ended. %1
Stills kept: %2 of %3 in %4</source>
        <translation>انتهت سلسلة التصوير الفاصل زمنيًا. %1
الصور الثابتة المحفوظة: %2 من %3 في %4</translation>
    </message>
    <message>
        <source>%1 (%2 of %3 stills taken)</source>
        <translation>%1 (التُقطت %2 من %3 صور ثابتة)</translation>
    </message>
    <message>
        <source>Capture not started</source>
        <translation>لم يبدأ الالتقاط</translation>
    </message>
    <message>
        <source>The stage did not report that it stands within %1&#xa0;s of the move its entry sent it, so nothing was captured.</source>
        <translation>لم تُبلغ المنصة بتوقفها خلال %1&#xa0;ث من الحركة التي أرسلها إليها إدخالها، لذلك لم يُلتقط شيء.</translation>
    </message>
    <message>
        <source>Stage moving</source>
        <translation>المنصة تتحرك</translation>
    </message>
</context>
<context>
    <name>TaDataFolderCheck</name>
    <message>
        <source>The data folder %1 cannot be written: %2</source>
        <translation>لا يمكن الكتابة في مجلد البيانات %1: %2</translation>
    </message>
</context>
<context>
    <name>TaDeviceConfigurationPage</name>
    <message>
        <source>Select the camera to use. Its device set is activated and live video starts.</source>
        <translation>اختر الكاميرا المراد استخدامها. تُفعَّل مجموعة أجهزتها ويبدأ الفيديو المباشر.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>الكاميرا</translation>
    </message>
    <message>
        <source>Camera selection</source>
        <translation>اختيار الكاميرا</translation>
    </message>
    <message>
        <source>Select the camera to use.</source>
        <translation>اختر الكاميرا المراد استخدامها.</translation>
    </message>
    <message>
        <source>Device Configuration</source>
        <translation>تكوين الأجهزة</translation>
    </message>
</context>
<context>
    <name>TaDeviceEntry</name>
    <message>
        <source>%1 is outside the range %2 to %3 and was not taken.</source>
        <translation>%1 خارج النطاق من %2 إلى %3 ولم يُقبل.</translation>
    </message>
    <message>
        <source>Type a number from %1 to %2.</source>
        <translation>اكتب رقمًا من %1 إلى %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number and was not taken. Type one from %2 to %3.</source>
        <translation>«%1» ليس عددًا صحيحًا ولم يُقبل. اكتب عددًا من %2 إلى %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number with at most %2 decimals and was not taken. Type one from %3 to %4.</source>
        <translation>«%1» ليس رقمًا بما لا يزيد على %2 منازل عشرية ولم يُقبل. اكتب رقمًا من %3 إلى %4.</translation>
    </message>
    <message>
        <source>%1 was not taken.</source>
        <translation>لم يُقبل %1.</translation>
    </message>
    <message>
        <source>This field&apos;s decimal sign is &quot;%1&quot;.</source>
        <translation>الفاصلة العشرية لهذا الحقل هي «%1».</translation>
    </message>
</context>
<context>
    <name>TaDeviceSetManager</name>
    <message>
        <source>Camera &quot;%1&quot; is not connected. It becomes active as soon as it is found.</source>
        <translation>الكاميرا «%1» غير متصلة. ستصبح نشطة فور العثور عليها.</translation>
    </message>
    <message>
        <source>Cannot start live video</source>
        <translation>لا يمكن بدء الفيديو المباشر</translation>
    </message>
    <message>
        <source>Cannot stop live video</source>
        <translation>لا يمكن إيقاف الفيديو المباشر</translation>
    </message>
    <message>
        <source>The camera did not start the still</source>
        <translation>لم تبدأ الكاميرا التقاط الصورة الثابتة</translation>
    </message>
    <message>
        <source>The camera did not start the slow-motion recording</source>
        <translation>لم تبدأ الكاميرا تسجيل الحركة البطيئة</translation>
    </message>
    <message>
        <source>The camera did not start the recording</source>
        <translation>لم تبدأ الكاميرا التسجيل</translation>
    </message>
</context>
<context>
    <name>TaEndOfRun</name>
    <message>
        <source>%1 ends: the signal %2 asked it to.</source>
        <translation>ينتهي %1: طلبت الإشارة %2 ذلك.</translation>
    </message>
    <message>
        <source>%1 closes.</source>
        <translation>يُغلق %1.</translation>
    </message>
    <message>
        <source>Finished and kept: %1.</source>
        <translation>اكتمل وحُفظ: %1.</translation>
    </message>
    <message>
        <source>Not finished: %1.</source>
        <translation>لم يكتمل: %1.</translation>
    </message>
    <message>
        <source>Time-lapse series cut short: %1.</source>
        <translation>سلاسل تصوير فاصل زمني انقطعت قبل اكتمالها: %1.</translation>
    </message>
    <message>
        <source>The program does not wait for what was not finished.</source>
        <translation>لا ينتظر البرنامج ما لم يكتمل.</translation>
    </message>
    <message>
        <source>The close did not end within %1&#xa0;s: the program ends without it.</source>
        <translation>لم ينتهِ الإغلاق خلال %1&#xa0;ث: ينتهي البرنامج من دونه.</translation>
    </message>
    <message>
        <source>The settings of this session could not be stored (%1), nor kept for the next start: they are lost.</source>
        <translation>تعذّر حفظ إعدادات هذه الجلسة (%1)، ولم يمكن الاحتفاظ بها للتشغيل التالي: لقد فُقدت.</translation>
    </message>
    <message>
        <source>The settings of this session could not be stored (%1). They stay in %2, which the next start offers.</source>
        <translation>تعذّر حفظ إعدادات هذه الجلسة (%1). تبقى في %2، ويعرضها التشغيل التالي.</translation>
    </message>
    <message>
        <source>The settings of this session could not be stored.</source>
        <translation>تعذّر حفظ إعدادات هذه الجلسة.</translation>
    </message>
    <message>
        <source>The settings of this session stay in %1, which the next start offers.</source>
        <translation>تبقى إعدادات هذه الجلسة في %1، ويعرضها التشغيل التالي.</translation>
    </message>
</context>
<context>
    <name>TaFileDialogTexts</name>
    <message numerus="yes">
        <source>%n&#xa0;byte(s)</source>
        <comment>size of a file in Qt&apos;s file dialog</comment>
        <translation>
            <numerusform>%n&#xa0;بايت</numerusform>
            <numerusform>%n&#xa0;بايت</numerusform>
            <numerusform>%n&#xa0;بايت</numerusform>
            <numerusform>%n&#xa0;بايتات</numerusform>
            <numerusform>%n&#xa0;بايتًا</numerusform>
            <numerusform>%n&#xa0;بايت</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaGsManipPointer</name>
    <message>
        <source>Change objects</source>
        <translation>تغيير الكائنات</translation>
    </message>
    <message>
        <source>Delete objects</source>
        <translation>حذف الكائنات</translation>
    </message>
</context>
<context>
    <name>TaGuiChBoxDialog</name>
    <message>
        <source>Don&apos;t display again</source>
        <translation>عدم العرض مرة أخرى</translation>
    </message>
</context>
<context>
    <name>TaGuiCustomStatBox</name>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Description: the text stored with the next image</source>
        <translation>الوصف: النص المخزن مع الصورة التالية</translation>
    </message>
</context>
<context>
    <name>TaGuiHeaderWindow</name>
    <message>
        <source>Video</source>
        <translation>فيديو</translation>
    </message>
    <message>
        <source>Lens (objective): </source>
        <translation>العدسة (الشيئية): </translation>
    </message>
</context>
<context>
    <name>TaGuiHeaderWindowUi</name>
    <message>
        <source>Magnifier/Selection/Hand Tool</source>
        <translation>المكبّر/التحديد/أداة اليد</translation>
    </message>
    <message>
        <source>Rec/Live</source>
        <translation>تسجيل/مباشر</translation>
    </message>
    <message>
        <source>Fit to screen/1:1</source>
        <translation>ملاءمة الشاشة/1:1</translation>
    </message>
    <message>
        <source>Live (fps)</source>
        <translation>مباشر (إطار/ث)</translation>
    </message>
    <message>
        <source>Current framerate can be hardware limited!</source>
        <translation>قد يكون معدل الإطارات الحالي محدودًا بالأجهزة!</translation>
    </message>
    <message>
        <source>Current framerate can be hardware limited! set framerate limit in Preferences-&gt;Device configuration to lower the CPU usage.</source>
        <translation>قد يكون معدل الإطارات الحالي محدودًا بالأجهزة! اضبط حد معدل الإطارات في التفضيلات-&gt;تكوين الأجهزة لتقليل استخدام المعالج.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>التكبير</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>غير متصل</translation>
    </message>
</context>
<context>
    <name>TaGuiMainWindow</name>
    <message>
        <source>Quit Application</source>
        <translation>إنهاء التطبيق</translation>
    </message>
    <message>
        <source>Recording is in progress. Are you sure you want to quit the application?. 
All unsaved data will be lost</source>
        <translation>التسجيل قيد التنفيذ. هل أنت متأكد من أنك تريد إنهاء التطبيق؟ 
ستُفقد جميع البيانات غير المحفوظة</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the application? 
All existing measurements and annotations will be lost</source>
        <translation>هل أنت متأكد من أنك تريد إنهاء التطبيق؟ 
ستُفقد جميع القياسات والتعليقات التوضيحية الحالية</translation>
    </message>
    <message>
        <source>Loading language translations...</source>
        <translation>جارٍ تحميل ترجمات اللغة...</translation>
    </message>
    <message>
        <source>Creating graphics...</source>
        <translation>جارٍ إنشاء الرسوميات...</translation>
    </message>
    <message>
        <source>Loading plugins...</source>
        <translation>جارٍ تحميل المكونات الإضافية...</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>الترويسة</translation>
    </message>
    <message>
        <source>Initializing cameras and devices...</source>
        <translation>جارٍ تهيئة الكاميرات والأجهزة...</translation>
    </message>
    <message>
        <source>Finalizing...</source>
        <translation>جارٍ الإنهاء...</translation>
    </message>
</context>
<context>
    <name>TaGuiSloMoVideo</name>
    <message>
        <source>Slow motion video</source>
        <translation>الحركة البطيئة</translation>
    </message>
</context>
<context>
    <name>TaGuiSloMoVideoUi</name>
    <message>
        <source>Resolution</source>
        <translation>الدقة</translation>
    </message>
    <message>
        <source>Rec. time</source>
        <translation>زمن التسجيل</translation>
    </message>
    <message>
        <source>Slowdown</source>
        <translation>الإبطاء</translation>
    </message>
    <message>
        <source>Max duration time to record</source>
        <translation>أقصى مدة للتسجيل</translation>
    </message>
    <message>
        <source>Specify the maximum duration in seconds for slow motion recording.</source>
        <translation>حدد أقصى مدة بالثواني لتسجيل الحركة البطيئة.</translation>
    </message>
    <message>
        <source>Recorded video slowdown ratio</source>
        <translation>نسبة إبطاء الفيديو المسجل</translation>
    </message>
    <message>
        <source>Slowdown ratio of the recorded video compared to the camera input. This is an alternative to record Fps. Both values are related.</source>
        <translation>نسبة إبطاء الفيديو المسجل مقارنة بدخل الكاميرا. وهي بديل عن تحديد معدل إطارات التسجيل؛ والقيمتان مرتبطتان.</translation>
    </message>
    <message>
        <source>s</source>
        <translation>&#xa0;ث</translation>
    </message>
</context>
<context>
    <name>TaGuiSnapshotUi</name>
    <message>
        <source>If checked, recorded image will be taken quickly from the live view stream instead of making camera shot.</source>
        <translation>عند التحديد، تؤخذ الصورة المسجلة بسرعة من بث العرض المباشر بدلاً من التقاط لقطة بالكاميرا.</translation>
    </message>
    <message>
        <source>Fast Snap</source>
        <translation>لقطة سريعة</translation>
    </message>
    <message>
        <source>Fast record on/off</source>
        <translation>تشغيل/إيقاف التسجيل السريع</translation>
    </message>
</context>
<context>
    <name>TaGuiStatusBar</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>1&#xa0;px = %1&#xa0;µm</source>
        <translation>1&#xa0;px = %1&#xa0;µm</translation>
    </message>
    <message>
        <source>Not calibrated</source>
        <translation>غير معاير</translation>
    </message>
</context>
<context>
    <name>TaGuiTimeLapseUi</name>
    <message>
        <source>Image Count</source>
        <translation>عدد الصور</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>المدة</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>الفاصل الزمني</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>التأخير</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>الوقت الباقي</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>الصور الباقية</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>الدقة</translation>
    </message>
    <message>
        <source>h</source>
        <translation>س</translation>
    </message>
    <message>
        <source>m</source>
        <translation>د</translation>
    </message>
    <message>
        <source>s</source>
        <translation>ث</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>مللي ث</translation>
    </message>
</context>
<context>
    <name>TaGuiTitleBarStripUi</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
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
        <translation>فتح / طي شريط الأدوات</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>تعليمات</translation>
    </message>
</context>
<context>
    <name>TaGuiVideoUi</name>
    <message>
        <source>Time:</source>
        <translation>الزمن:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>الدقة:</translation>
    </message>
</context>
<context>
    <name>TaGuiViewTitleUi</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
</context>
<context>
    <name>TaProfileStore</name>
    <message>
        <source>Cannot read settings profile: %1. The current settings stay in force.</source>
        <translation>يتعذر قراءة الملف الشخصي للإعدادات: %1. تبقى الإعدادات الحالية سارية.</translation>
    </message>
    <message>
        <source>Cannot read settings profile: %1. This session uses the default settings and does not replace the stored ones.</source>
        <translation>يتعذر قراءة الملف الشخصي للإعدادات: %1. تستخدم هذه الجلسة الإعدادات الافتراضية ولا تستبدل الإعدادات المخزنة.</translation>
    </message>
    <message>
        <source>Cannot create profile file: %1 (%2)</source>
        <translation>يتعذر إنشاء ملف الملف الشخصي: %1 (%2)</translation>
    </message>
    <message>
        <source>The refused profile is kept as %1.</source>
        <translation>يُحتفظ بالملف الشخصي المرفوض باسم %1.</translation>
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
        <translation>مساحة العمل. تُستخدم لعرض الصور ومعالجتها.</translation>
    </message>
</context>
<context>
    <name>TaSecPanelManipMain</name>
    <message>
        <source>The file does not exist.</source>
        <translation>الملف غير موجود.</translation>
    </message>
    <message>
        <source>Only image files can be shown here: %1.</source>
        <translation>لا يمكن عرض سوى ملفات الصور هنا: %1.</translation>
    </message>
    <message>
        <source>The file is on another computer (%1): only files of this computer are shown here.</source>
        <translation>الملف موجود على حاسوب آخر (%1): لا تُعرض هنا إلا ملفات هذا الحاسوب.</translation>
    </message>
</context>
<context>
    <name>TaSingleInstanceGuard</name>
    <message>
        <source>Cannot create the data folder %1: %2</source>
        <translation>يتعذر إنشاء مجلد البيانات %1: %2</translation>
    </message>
    <message>
        <source>Cannot lock the data folder %1 (%2), nor the file %3 in it (%4)</source>
        <translation>يتعذر قفل مجلد البيانات %1 (%2) ولا الملف %3 الموجود فيه (%4)</translation>
    </message>
</context>
<context>
    <name>TaSnapshotMediaSaver</name>
    <message>
        <source>Created by: %1 %2 ver. %3</source>
        <translation>أُنشئ بواسطة: %1 %2 الإصدار %3</translation>
    </message>
    <message>
        <source>The program closed before the still was named; it is saved as %1</source>
        <translation>أُغلق البرنامج قبل تسمية الصورة الثابتة؛ حُفظت باسم %1</translation>
    </message>
    <message>
        <source>File save error: %1</source>
        <translation>خطأ في حفظ الملف: %1</translation>
    </message>
    <message>
        <source>Image save error: %1</source>
        <translation>خطأ في حفظ الصورة: %1</translation>
    </message>
    <message>
        <source>Freetype conversion returned null image</source>
        <translation>أعاد تحويل Freetype صورة فارغة</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Image format not supported</source>
        <translation>تنسيق الصورة غير مدعوم</translation>
    </message>
    <message>
        <source>Invalid file name: %1</source>
        <translation>اسم ملف غير صالح: %1</translation>
    </message>
    <message>
        <source>File already exist</source>
        <translation>الملف موجود بالفعل</translation>
    </message>
    <message>
        <source>File %1 already exist</source>
        <translation>الملف %1 موجود بالفعل</translation>
    </message>
    <message>
        <source>Do you want to override existing file?</source>
        <translation>هل تريد الكتابة فوق الملف الموجود؟</translation>
    </message>
    <message>
        <source>Current kernel image returned empty proxy</source>
        <translation>أعادت صورة النواة الحالية صورة وكيلة فارغة</translation>
    </message>
    <message>
        <source>Current kernel image completed empty proxy image</source>
        <translation>أكملت صورة النواة الحالية صورة وكيلة فارغة</translation>
    </message>
    <message>
        <source>Timeout reached while trying to push image into the save queue</source>
        <translation>انتهت المهلة أثناء محاولة إدخال الصورة في قائمة انتظار الحفظ</translation>
    </message>
    <message>
        <source>the stills being saved</source>
        <translation>الصور الثابتة الجاري حفظها</translation>
    </message>
    <message>
        <source>Not finished: %1.</source>
        <translation>لم يكتمل: %1.</translation>
    </message>
</context>
<context>
    <name>TaSnapshotMode</name>
    <message>
        <source>Still</source>
        <translation>صورة ثابتة</translation>
    </message>
</context>
<context>
    <name>TaSplitViewHandler</name>
    <message>
        <source>Split image view</source>
        <translation>عرض الصورة المقسّم</translation>
    </message>
    <message>
        <source>Cannot compose the exported image: %1</source>
        <translation>تعذّر تركيب الصورة المصدَّرة: %1</translation>
    </message>
    <message>
        <source>%1 is not shown.</source>
        <translation>لم يُعرض %1.</translation>
    </message>
</context>
<context>
    <name>TaStillBurnIn</name>
    <message>
        <source>Burn measurements into the still</source>
        <translation>دمج القياسات في الصورة الثابتة</translation>
    </message>
</context>
<context>
    <name>TaStillsUnderWay</name>
    <message>
        <source>%1 (not begun in %2&#xa0;s)</source>
        <translation>%1 (لم يبدأ خلال %2&#xa0;ث)</translation>
    </message>
    <message>
        <source>%1 (not finished in %2&#xa0;s; %3&#xa0;MB of it were written)</source>
        <translation>%1 (لم يكتمل خلال %2&#xa0;ث؛ كُتب منه %3&#xa0;ميغابايت)</translation>
    </message>
</context>
<context>
    <name>TaStyleChoice</name>
    <message>
        <source>No theme of the style %1 can be read, so the tool buttons are drawn without their pictures. The theme &quot;%2&quot; was refused: %3</source>
        <translation>لا يمكن قراءة أي سمة من سمات النمط %1، لذا تُرسم أزرار الأدوات بدون صورها. رُفضت السمة «%2»: %3</translation>
    </message>
    <message>
        <source>The styles folder %1 doesn&apos;t exist or contains no styles</source>
        <translation>مجلد الأنماط %1 غير موجود أو لا يحتوي على أي نمط</translation>
    </message>
    <message>
        <source>The &apos;themes&apos; folder for the selected style: %1 doesn&apos;t exist or contains no themes</source>
        <translation>مجلد «themes» للنمط المختار %1 غير موجود أو لا يحتوي على أي سمة</translation>
    </message>
</context>
<context>
    <name>TaToolBase</name>
    <message>
        <source>Reset</source>
        <translation>إعادة ضبط</translation>
    </message>
    <message>
        <source>Fold / unfold</source>
        <translation>طي / توسيع</translation>
    </message>
</context>
<context>
    <name>TaVideoRecording</name>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 موجود بالفعل.
هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>Cannot record</source>
        <translation>يتعذر التسجيل</translation>
    </message>
    <message>
        <source>Recording not possible or selected compressor incompatible with camera media.</source>
        <translation>التسجيل غير ممكن أو الضاغط المحدد غير متوافق مع وسائط الكاميرا.</translation>
    </message>
    <message>
        <source>The recording has ended. %1
The video recorded until then is kept in %2</source>
        <translation>انتهى التسجيل. %1
الفيديو المسجل حتى ذلك الحين محفوظ في %2</translation>
    </message>
    <message>
        <source>The recording has ended. %1
No video file was kept.</source>
        <translation>انتهى التسجيل. %1
لم يُحفظ أي ملف فيديو.</translation>
    </message>
    <message>
        <source>Recording ended</source>
        <translation>انتهى التسجيل</translation>
    </message>
    <message>
        <source>The recording has ended: %1.
The video recorded until then is kept in %2</source>
        <translation>انتهى التسجيل: %1.
الفيديو المسجل حتى ذلك الحين محفوظ في %2</translation>
    </message>
    <message>
        <source>The recording has ended: %1.
No video file was kept.</source>
        <translation>انتهى التسجيل: %1.
لم يُحفظ أي ملف فيديو.</translation>
    </message>
    <message>
        <source>Recording cannot be started:
%1</source>
        <translation>لا يمكن بدء التسجيل:
%1</translation>
    </message>
</context>
<context>
    <name>TaZuGsView</name>
    <message>
        <source>The workspace area. Use for images view and manipulation.</source>
        <translation>مساحة العمل. تُستخدم لعرض الصور ومعالجتها.</translation>
    </message>
</context>
<context>
    <name>TimeLapseMode</name>
    <message>
        <source>Timelapse</source>
        <translation>تصوير فاصل زمني</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
</context>
<context>
    <name>VideoMode</name>
    <message>
        <source>Video</source>
        <translation>فيديو</translation>
    </message>
</context>
<context>
    <name>ZuFileError</name>
    <message>
        <source>access is denied</source>
        <translation>تم رفض الوصول</translation>
    </message>
    <message>
        <source>the file or folder does not exist</source>
        <translation>الملف أو المجلد غير موجود</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>جزء من المسار ليس مجلدًا</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>إنه مجلد</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>القرص ممتلئ</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>نفدت حصة القرص</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>الملف كبير جدًا</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>القرص للقراءة فقط</translation>
    </message>
    <message>
        <source>the disk reports an input/output error</source>
        <translation>يبلغ القرص عن خطأ في الإدخال/الإخراج</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>الاسم طويل جدًا</translation>
    </message>
    <message>
        <source>the path holds too many symbolic links</source>
        <translation>يحتوي المسار على عدد كبير جدًا من الروابط الرمزية</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>عدد الملفات المفتوحة كبير جدًا</translation>
    </message>
    <message>
        <source>the file is in use</source>
        <translation>الملف قيد الاستخدام</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>لا تتوفر ذاكرة كافية</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>تتعذر قراءة الملف</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>يتعذر قراءة %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>يتعذر كتابة %1: %2</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 ملف وليس مجلدًا</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <translation>يتعذر إنشاء المجلد %1: %2</translation>
    </message>
    <message>
        <source>the writing was broken off</source>
        <translation>قُطعت الكتابة</translation>
    </message>
    <message>
        <source>the disk does not allow this name or operation</source>
        <translation>القرص لا يسمح بهذا الاسم أو بهذه العملية</translation>
    </message>
    <message>
        <source>the disk does not support this operation</source>
        <translation>القرص لا يدعم هذه العملية</translation>
    </message>
    <message>
        <source>no locks are available on the disk</source>
        <translation>لا تتوفر أقفال على القرص</translation>
    </message>
    <message>
        <source>the network disk no longer knows the file</source>
        <translation>قرص الشبكة لم يعد يعرف الملف</translation>
    </message>
    <message>
        <source>the disk did not answer in time</source>
        <translation>لم يستجب القرص في الوقت المناسب</translation>
    </message>
    <message>
        <source>the device is not available</source>
        <translation>الجهاز غير متوفر</translation>
    </message>
    <message>
        <source>the system reports: %1 (error %2)</source>
        <translation>يبلغ النظام: %1 (الخطأ %2)</translation>
    </message>
    <message>
        <source>the disk does not support locks</source>
        <translation>القرص لا يدعم الأقفال</translation>
    </message>
</context>
<context>
    <name>ZuGsManipLine</name>
    <message>
        <source>Line</source>
        <translation>خط</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>الطول</translation>
    </message>
</context>
<context>
    <name>ZuGsManipRect</name>
    <message>
        <source>Rectangle</source>
        <translation>مستطيل</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>المساحة</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>المحيط</translation>
    </message>
</context>
<context>
    <name>ZuImage</name>
    <message>
        <source>Image size %1 x %2 is outside 0 to %3&#xa0;pixels per side</source>
        <translation>حجم الصورة %1 x %2 خارج النطاق من 0 إلى %3&#xa0;بكسل لكل ضلع</translation>
    </message>
    <message>
        <source>Image of %1 x %2&#xa0;pixels would need %3&#xa0;bytes, more than the limit of %4</source>
        <translation>تحتاج صورة بحجم %1 x %2&#xa0;بكسل إلى %3&#xa0;بايت، وهذا أكثر من الحد %4</translation>
    </message>
</context>
<context>
    <name>ZuImageFile</name>
    <message>
        <source>the image encoder failed</source>
        <translation>فشل ترميز الصورة</translation>
    </message>
    <message>
        <source>%1 is refused: its pixels come in %2 scans, more than the %3 that a JPEG file may have</source>
        <translation>تم رفض %1: تأتي وحدات البكسل فيه في %2 مرورًا، وهذا أكثر من %3 المسموح بها لملف JPEG</translation>
    </message>
    <message>
        <source>%1 is refused: its pixels lie in %2 strips or tiles, more than the %3 that a TIFF file may have</source>
        <translation>تم رفض %1: تقع وحدات البكسل فيه في %2 من الشرائط أو أجزاء الصورة، وهذا أكثر من %3 المسموح بها لملف TIFF</translation>
    </message>
    <message>
        <source>%1 is malformed: its first directory starts within its header</source>
        <translation>%1 تالف: يبدأ دليله الأول داخل ترويسته</translation>
    </message>
    <message>
        <source>%1 is malformed: a size of its image lies within its first directory</source>
        <translation>%1 تالف: يقع أحد أبعاد صورته داخل دليله الأول</translation>
    </message>
    <message>
        <source>Unsupported sample type %1 in image file</source>
        <translation>نوع عينات غير مدعوم %1 في ملف الصورة</translation>
    </message>
    <message>
        <source>its %1 x %2&#xa0;pixels (%3&#xa0;pixels) exceed the %4&#xa0;pixels an image file may have</source>
        <translation>تتجاوز وحدات البكسل فيه %1 x %2 (%3&#xa0;بكسل) الحد البالغ %4&#xa0;بكسل المسموح به لملف صورة</translation>
    </message>
    <message>
        <source>Cannot convert a %1-bit image</source>
        <translation>تعذر تحويل صورة بعمق %1 بت</translation>
    </message>
    <message>
        <source>%1 is refused: the metadata to be passed over lies in more than %2 places apart</source>
        <translation>تم رفض %1: تقع البيانات الوصفية المراد تخطيها في أكثر من %2 موضعًا منفصلًا</translation>
    </message>
    <message>
        <source>%1 is refused: %2</source>
        <translation>تم رفض %1: %2</translation>
    </message>
    <message>
        <source>%1 is malformed or truncated</source>
        <translation>%1 تالف أو مقتطع</translation>
    </message>
    <message>
        <source>%1 is not an image file of a known format</source>
        <translation>%1 ليس ملف صورة بتنسيق معروف</translation>
    </message>
    <message>
        <source>The format of %1 (%2) cannot be read</source>
        <translation>تعذرت قراءة تنسيق %1 (%2)</translation>
    </message>
    <message>
        <source>its %1 x %2&#xa0;pixels take %3&#xa0;bytes, more than the %4&#xa0;bytes an image file may take</source>
        <translation>تشغل وحدات البكسل فيه %1 x %2 مقدار %3&#xa0;بايت، وهذا أكثر من %4&#xa0;بايت المسموح بها لملف صورة</translation>
    </message>
    <message>
        <source>reading its %1 x %2&#xa0;pixels takes %3&#xa0;bytes of memory at once, more than the %4&#xa0;bytes a read of an image file may take</source>
        <translation>تتطلب قراءة وحدات البكسل فيه %1 x %2 مقدار %3&#xa0;بايت من الذاكرة دفعة واحدة، وهذا أكثر من %4&#xa0;بايت المسموح بها لقراءة ملف صورة</translation>
    </message>
    <message numerus="yes">
        <source>%1 is refused: its compressed pixels inflate to more than the %2&#xa0;byte(s) that its rows need</source>
        <translation>
            <numerusform>تم رفض %1: تتجاوز وحدات البكسل المضغوطة فيه عند فك ضغطها %2&#xa0;بايت التي تحتاجها صفوفه</numerusform>
            <numerusform>تم رفض %1: تتجاوز وحدات البكسل المضغوطة فيه عند فك ضغطها %2&#xa0;بايت التي تحتاجها صفوفه</numerusform>
            <numerusform>تم رفض %1: تتجاوز وحدات البكسل المضغوطة فيه عند فك ضغطها %2&#xa0;بايت التي تحتاجها صفوفه</numerusform>
            <numerusform>تم رفض %1: تتجاوز وحدات البكسل المضغوطة فيه عند فك ضغطها %2&#xa0;بايتات التي تحتاجها صفوفه</numerusform>
            <numerusform>تم رفض %1: تتجاوز وحدات البكسل المضغوطة فيه عند فك ضغطها %2&#xa0;بايتًا التي تحتاجها صفوفه</numerusform>
            <numerusform>تم رفض %1: تتجاوز وحدات البكسل المضغوطة فيه عند فك ضغطها %2&#xa0;بايت التي تحتاجها صفوفه</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is refused: its coded pixels take more than the %2&#xa0;byte(s) that an image of its size can need</source>
        <translation>
            <numerusform>تم رفض %1: تشغل وحدات البكسل المرمّزة فيه أكثر من %2&#xa0;بايت التي قد تحتاجها صورة بحجمها</numerusform>
            <numerusform>تم رفض %1: تشغل وحدات البكسل المرمّزة فيه أكثر من %2&#xa0;بايت التي قد تحتاجها صورة بحجمها</numerusform>
            <numerusform>تم رفض %1: تشغل وحدات البكسل المرمّزة فيه أكثر من %2&#xa0;بايت التي قد تحتاجها صورة بحجمها</numerusform>
            <numerusform>تم رفض %1: تشغل وحدات البكسل المرمّزة فيه أكثر من %2&#xa0;بايتات التي قد تحتاجها صورة بحجمها</numerusform>
            <numerusform>تم رفض %1: تشغل وحدات البكسل المرمّزة فيه أكثر من %2&#xa0;بايتًا التي قد تحتاجها صورة بحجمها</numerusform>
            <numerusform>تم رفض %1: تشغل وحدات البكسل المرمّزة فيه أكثر من %2&#xa0;بايت التي قد تحتاجها صورة بحجمها</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is refused: besides its pixels it holds more than the %2&#xa0;byte(s) that an image file may hold besides them</source>
        <translation>
            <numerusform>تم رفض %1: يحتوي إلى جانب وحدات البكسل على أكثر من %2&#xa0;بايت التي يجوز لملف الصورة أن يحتويها إلى جانبها</numerusform>
            <numerusform>تم رفض %1: يحتوي إلى جانب وحدات البكسل على أكثر من %2&#xa0;بايت التي يجوز لملف الصورة أن يحتويها إلى جانبها</numerusform>
            <numerusform>تم رفض %1: يحتوي إلى جانب وحدات البكسل على أكثر من %2&#xa0;بايت التي يجوز لملف الصورة أن يحتويها إلى جانبها</numerusform>
            <numerusform>تم رفض %1: يحتوي إلى جانب وحدات البكسل على أكثر من %2&#xa0;بايتات التي يجوز لملف الصورة أن يحتويها إلى جانبها</numerusform>
            <numerusform>تم رفض %1: يحتوي إلى جانب وحدات البكسل على أكثر من %2&#xa0;بايتًا التي يجوز لملف الصورة أن يحتويها إلى جانبها</numerusform>
            <numerusform>تم رفض %1: يحتوي إلى جانب وحدات البكسل على أكثر من %2&#xa0;بايت التي يجوز لملف الصورة أن يحتويها إلى جانبها</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is malformed: the type of one of its chunks is not four letters</source>
        <translation>%1 تالف: نوع إحدى كتله ليس أربعة أحرف</translation>
    </message>
    <message>
        <source>%1 is a BMP compressed in a way this program does not read</source>
        <translation>%1 ملف BMP مضغوط بطريقة لا يقرؤها هذا البرنامج</translation>
    </message>
    <message>
        <source>%1 is a BMP of %2 bits per pixel, which this program does not read</source>
        <translation>%1 ملف BMP بعمق %2 بت لكل بكسل، وهو ما لا يقرؤه هذا البرنامج</translation>
    </message>
    <message>
        <source>%1 is malformed: its compressed pixels run beyond the rows of its image</source>
        <translation>%1 تالف: تتجاوز وحدات البكسل المضغوطة فيه صفوف صورته</translation>
    </message>
</context>
<context>
    <name>ZuKernelCommand</name>
    <message>
        <source>Create object</source>
        <translation>إنشاء كائن</translation>
    </message>
    <message>
        <source>Change object</source>
        <translation>تغيير الكائن</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>حذف الكائن</translation>
    </message>
</context>
<context>
    <name>ZuKernelServices</name>
    <message>
        <source>Images</source>
        <translation>الصور</translation>
    </message>
</context>
<context>
    <name>ZuOutsideImageFile</name>
    <message>
        <source>its decoder answered beyond the image it declared</source>
        <translation>أجاب مفكك ترميزها بما يتجاوز الصورة التي أعلنتها</translation>
    </message>
    <message>
        <source>%1 is refused: %2</source>
        <translation>تم رفض %1: %2</translation>
    </message>
    <message>
        <source>it took more processor time than an image of its size needs</source>
        <translation>استغرق وقت معالج أكثر مما تحتاجه صورة بحجمه</translation>
    </message>
    <message>
        <source>its decoder ended abnormally</source>
        <translation>انتهى مفكك ترميزها بشكل غير طبيعي</translation>
    </message>
    <message>
        <source>it took more memory than an image of its size needs</source>
        <translation>استهلك ذاكرة أكثر مما تحتاجه صورة بحجمه</translation>
    </message>
    <message>
        <source>%1 cannot be read: the image decoder %2 cannot be started</source>
        <translation>تعذرت قراءة %1: تعذر تشغيل مفكك ترميز الصور %2</translation>
    </message>
    <message>
        <source>Reading %1 was cancelled</source>
        <translation>أُلغيت قراءة %1</translation>
    </message>
    <message>
        <source>its read made no progress for %1&#xa0;s</source>
        <translation>لم تتقدم قراءته طوال %1&#xa0;ث</translation>
    </message>
    <message>
        <source>%1 was not read: its decoder was killed from outside the program (by the operator, or by the system when memory ran short)</source>
        <translation>لم تتم قراءة %1: أُنهي مفكك ترميزه قسرًا من خارج البرنامج (من قبل المشغّل، أو من قبل النظام عند نفاد الذاكرة)</translation>
    </message>
</context>
<context>
    <name>ZuPendingWrite</name>
    <message>
        <source>%1 (frames lost: %2 of %3)</source>
        <translation>%1 (الإطارات المفقودة: %2 من %3)</translation>
    </message>
    <message>
        <source>%1 (not finished in %2&#xa0;s)</source>
        <translation>%1 (لم يكتمل خلال %2&#xa0;ث)</translation>
    </message>
</context>
<context>
    <name>ZuProfileSettings</name>
    <message>
        <source>%1 is refused: it holds %2</source>
        <translation>تم رفض %1: يحتوي على %2</translation>
    </message>
    <message>
        <source>the control byte 0x%1 at offset %2</source>
        <translation>يحتوي على بايت التحكم 0x%1 عند الموضع %2</translation>
    </message>
    <message>
        <source>no line of the form &quot;[group]&quot; or &quot;key=value&quot;</source>
        <translation>لا يحتوي على أي سطر بالصيغة «[group]» أو «key=value»</translation>
    </message>
    <message>
        <source>%1 is not a settings profile (an INI file): it holds %2</source>
        <translation>%1 ليس ملفًا شخصيًا للإعدادات (ملف INI): %2</translation>
    </message>
    <message>
        <source>%1 is not a settings profile (an INI file)</source>
        <translation>%1 ليس ملفًا شخصيًا للإعدادات (ملف INI)</translation>
    </message>
    <message>
        <source>Cannot write a scratch copy of %1</source>
        <translation>يتعذر كتابة نسخة عمل من %1</translation>
    </message>
    <message>
        <source>Cannot write settings profile %1: the written file is incomplete (is the disk full?)</source>
        <translation>يتعذر كتابة الملف الشخصي للإعدادات %1: الملف المكتوب غير مكتمل (هل القرص ممتلئ؟)</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds more than %2&#xa0;byte(s)</source>
        <translation>
            <numerusform>يحتوي %1 على أكثر من %2&#xa0;بايت</numerusform>
            <numerusform>يحتوي %1 على أكثر من %2&#xa0;بايت</numerusform>
            <numerusform>يحتوي %1 على أكثر من %2&#xa0;بايت</numerusform>
            <numerusform>يحتوي %1 على أكثر من %2&#xa0;بايتات</numerusform>
            <numerusform>يحتوي %1 على أكثر من %2&#xa0;بايتًا</numerusform>
            <numerusform>يحتوي %1 على أكثر من %2&#xa0;بايت</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZuXmlReader</name>
    <message>
        <source>XML text</source>
        <translation>نص XML</translation>
    </message>
    <message>
        <source>%1 is refused: too deeply nested document (elements nested deeper than %2 levels, line %3)</source>
        <translation>رُفض %1: مستند متداخل بعمق زائد (عناصر متداخلة أعمق من %2 مستوى، السطر %3)</translation>
    </message>
    <message>
        <source>%1 is refused: it holds a document type declaration</source>
        <translation>رُفض %1: يحتوي على تعريف نوع مستند</translation>
    </message>
    <message>
        <source>more than %1 elements, comments and processing instructions</source>
        <translation>أكثر من %1 من العناصر والتعليقات وتعليمات المعالجة</translation>
    </message>
    <message>
        <source>an element with more than %1 attributes</source>
        <translation>عنصر بأكثر من %1 سمة</translation>
    </message>
    <message>
        <source>an element whose attributes&apos; names take more than %1 character comparisons to tell apart</source>
        <translation>عنصر تحتاج أسماء سماته إلى أكثر من %1 مقارنة أحرف للتمييز بينها</translation>
    </message>
    <message>
        <source>attributes whose names take more than %1 character comparisons in all to tell apart</source>
        <translation>سمات تحتاج أسماؤها إجمالًا إلى أكثر من %1 مقارنة أحرف للتمييز بينها</translation>
    </message>
    <message>
        <source>more than %1 attributes</source>
        <translation>أكثر من %1 سمة</translation>
    </message>
    <message>
        <source>%1 is refused: too wide document (%2, line %3)</source>
        <translation>رُفض %1: مستند واسع جدًا (%2، السطر %3)</translation>
    </message>
    <message>
        <source>&quot;%1...&quot; (a name of %2 characters)</source>
        <translation>«%1...» (اسم من %2 حرف)</translation>
    </message>
    <message>
        <source>%1 is refused: it declares the encoding %2 (XML is read in UTF-8, US-ASCII or ISO-8859-1, or in UTF-16 with a byte-order mark, and only in the encoding its bytes are written in)</source>
        <translation>رُفض %1: يصرّح بالترميز %2 (يُقرأ XML بترميز UTF-8 أو US-ASCII أو ISO-8859-1، أو بترميز UTF-16 مع علامة ترتيب البايتات، وفقط بالترميز الذي كُتبت به بايتاته)</translation>
    </message>
    <message>
        <source>bytes that are not valid %1</source>
        <translation>بايتات ليست %1 صالحًا</translation>
    </message>
    <message>
        <source>%1 is not well-formed XML (line %2, column %3): %4</source>
        <translation>%1 ليس XML سليم البنية (السطر %2، العمود %3): %4</translation>
    </message>
</context>
<context>
    <name>appLogCallback</name>
    <message>
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>تحذير!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>خطأ!</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source> application is already running!!!</source>
        <translation> قيد التشغيل بالفعل!!!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>خطأ!</translation>
    </message>
    <message>
        <source>Creating main window...</source>
        <translation>جارٍ إنشاء النافذة الرئيسية...</translation>
    </message>
    <message>
        <source>%1 does not start: it cannot make sure that no other %1 uses its data folder at the same time.
%2.</source>
        <translation>لا يبدأ %1: لا يمكنه التأكد من أن %1 آخر لا يستخدم مجلد بياناته في الوقت نفسه.
%2.</translation>
    </message>
    <message>
        <source>%1.
The program runs, but the settings of this session cannot be stored and nothing can be logged.</source>
        <translation>%1.
يعمل البرنامج، لكن لا يمكن حفظ إعدادات هذه الجلسة ولا يمكن تسجيل أي شيء في السجل.</translation>
    </message>
    <message>
        <source>%1 does not start: it cannot reach the display %2.</source>
        <translation>لا يبدأ %1: لا يمكنه الوصول إلى شاشة العرض %2.</translation>
    </message>
    <message>
        <source>%1 does not start: no display is named to show its window on (DISPLAY is not set).</source>
        <translation>لا يبدأ %1: لم تُحدَّد شاشة عرض لإظهار نافذته عليها (DISPLAY غير مضبوط).</translation>
    </message>
</context>
</TS>
