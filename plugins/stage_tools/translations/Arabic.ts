<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA">
<context>
    <name>TaCalibSelDialogUi</name>
    <message>
        <source>Calibration successful</source>
        <translation>نجحت المعايرة</translation>
    </message>
    <message>
        <source>Stage calibration finished.
Redefine calibration for the selected objective?</source>
        <translation>اكتملت معايرة المنصة.
هل تريد إعادة تحديد المعايرة للعدسة الشيئية المحددة؟</translation>
    </message>
</context>
<context>
    <name>TaGuiIllumination</name>
    <message>
        <source>Illumination</source>
        <translation>الإضاءة</translation>
    </message>
    <message>
        <source>LED%1</source>
        <translation>LED%1</translation>
    </message>
    <message>
        <source>White</source>
        <translation>أبيض</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>Warm white</source>
        <translation>أبيض دافئ</translation>
    </message>
</context>
<context>
    <name>TaGuiXYZStage</name>
    <message>
        <source>XYZ Stage</source>
        <translation>منصة XYZ</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>تهيئة</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>المرجع</translation>
    </message>
    <message>
        <source>Calibration failed</source>
        <translation>فشلت المعايرة</translation>
    </message>
    <message>
        <source>Couldn&apos;t set calibration</source>
        <translation>تعذر ضبط المعايرة</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Device activation failed.</source>
        <translation>تعذّر تفعيل الجهاز.</translation>
    </message>
    <message>
        <source>The stage refused the move: %1</source>
        <translation>رفضت المنصة الحركة: %1</translation>
    </message>
    <message>
        <source>The stage did not report the end of its move within %1&#xa0;s.</source>
        <translation>لم تُبلغ المنصة عن انتهاء حركتها خلال %1&#xa0;ث.</translation>
    </message>
    <message>
        <source>The camera showed no live image of the stage at rest within %1&#xa0;s.</source>
        <translation>لم تعرض الكاميرا أي صورة مباشرة للمنصة وهي متوقفة خلال %1&#xa0;ث.</translation>
    </message>
    <message>
        <source>The XY stage is switched off or no longer connected.</source>
        <translation>منصة XY متوقفة عن التشغيل أو لم تعد متصلة.</translation>
    </message>
    <message>
        <source>The camera gave no live image to take the pattern from.</source>
        <translation>لم تقدّم الكاميرا أي صورة مباشرة يؤخذ منها النمط.</translation>
    </message>
    <message>
        <source>The pattern could not be taken from the middle of the live image of %1&#xa0;pixels.</source>
        <translation>تعذّر أخذ النمط من وسط الصورة المباشرة ذات %1&#xa0;بكسل.</translation>
    </message>
    <message>
        <source>After the stage&apos;s move of %1 the live image moved by only %2&#xa0;pixels; at least %3&#xa0;pixels are needed.</source>
        <translation>بعد حركة المنصة بمقدار %1 تحرّكت الصورة المباشرة %2&#xa0;بكسل فقط؛ يلزم %3&#xa0;بكسل على الأقل.</translation>
    </message>
    <message>
        <source>After the stage&apos;s move of %1 the pattern&apos;s search area leaves the live image of %2&#xa0;pixels.</source>
        <translation>بعد حركة المنصة بمقدار %1 تخرج منطقة البحث عن النمط من الصورة المباشرة ذات %2&#xa0;بكسل.</translation>
    </message>
    <message>
        <source>After the stage&apos;s move of %1 the pattern was not found in the live image (match %2, at least %3 is needed). The specimen may show too little structure or be out of focus.</source>
        <translation>بعد حركة المنصة بمقدار %1 لم يُعثر على النمط في الصورة المباشرة (التطابق %2، ويلزم %3 على الأقل). ربما تُظهر العينة بنية قليلة جدًا أو ليست في التركيز البؤري.</translation>
    </message>
    <message>
        <source>The stage did not tell where it stood before its move of %1.</source>
        <translation>لم تُبلغ المنصة عن موضعها قبل حركتها بمقدار %1.</translation>
    </message>
    <message>
        <source>The stage stands at %1&#xa0;=&#xa0;%2&#xa0;µm. The calibration would move it to %3&#xa0;µm, beyond the end of its travel at %4&#xa0;µm. Move the stage at least %5&#xa0;µm away from that end and calibrate again.</source>
        <translation>تقف المنصة عند %1&#xa0;=&#xa0;%2&#xa0;µm. ستحرّكها المعايرة إلى %3&#xa0;µm، أي بعد نهاية مسارها عند %4&#xa0;µm. أبعد المنصة عن تلك النهاية بمقدار %5&#xa0;µm على الأقل ثم أعد المعايرة.</translation>
    </message>
    <message>
        <source>The stage stands at X&#xa0;=&#xa0;%1&#xa0;µm, Y&#xa0;=&#xa0;%2&#xa0;µm. The calibration would move it to X&#xa0;=&#xa0;%3&#xa0;µm and Y&#xa0;=&#xa0;%4&#xa0;µm, beyond the ends of its travel at X&#xa0;=&#xa0;%5&#xa0;µm and Y&#xa0;=&#xa0;%6&#xa0;µm. Move the stage at least %7&#xa0;µm away from the end in X and at least %8&#xa0;µm away from the end in Y and calibrate again.</source>
        <translation>تقف المنصة عند X&#xa0;=&#xa0;%1&#xa0;µm، Y&#xa0;=&#xa0;%2&#xa0;µm. ستحرّكها المعايرة إلى X&#xa0;=&#xa0;%3&#xa0;µm وY&#xa0;=&#xa0;%4&#xa0;µm، أي بعد نهايتي مسارها عند X&#xa0;=&#xa0;%5&#xa0;µm وY&#xa0;=&#xa0;%6&#xa0;µm. أبعد المنصة عن النهاية في X بمقدار %7&#xa0;µm على الأقل وعن النهاية في Y بمقدار %8&#xa0;µm على الأقل ثم أعد المعايرة.</translation>
    </message>
    <message>
        <source>The stage&apos;s move of %1 was broken off at X&#xa0;=&#xa0;%2&#xa0;µm, Y&#xa0;=&#xa0;%3&#xa0;µm.</source>
        <translation>توقفت حركة المنصة بمقدار %1 عند X&#xa0;=&#xa0;%2&#xa0;µm، Y&#xa0;=&#xa0;%3&#xa0;µm.</translation>
    </message>
    <message>
        <source>The stage&apos;s move of %1 covered %2&#xa0;µm and ended at X&#xa0;=&#xa0;%3&#xa0;µm, Y&#xa0;=&#xa0;%4&#xa0;µm.</source>
        <translation>قطعت حركة المنصة بمقدار %1 مسافة %2&#xa0;µm وانتهت عند X&#xa0;=&#xa0;%3&#xa0;µm، Y&#xa0;=&#xa0;%4&#xa0;µm.</translation>
    </message>
    <message>
        <source>The stage moves at the speed its slider is set to. Bring the slider back to its middle, then calibrate again.</source>
        <translation>تتحرك المنصة بالسرعة التي يضبطها منزلقها. أعد المنزلق إلى منتصفه، ثم أعد المعايرة.</translation>
    </message>
    <message>
        <source>Before the stage&apos;s move of %1 the pattern could not be taken from the live image of %2&#xa0;pixels.</source>
        <translation>قبل حركة المنصة بمقدار %1 تعذّر أخذ النمط من الصورة المباشرة ذات %2&#xa0;بكسل.</translation>
    </message>
    <message>
        <source>The stage&apos;s moves of %1 and %2 moved the live image by %3 and %4&#xa0;pixels; a stage that stands when it says so and moves as it reports gives two shifts within %5&#xa0;pixels of each other.</source>
        <translation>حرّكت حركتا المنصة بمقدار %1 و%2 الصورة المباشرة %3 و%4&#xa0;بكسل؛ والمنصة التي تقف حين تُبلغ بذلك وتتحرك كما تُبلغ تعطي إزاحتين لا يزيد الفرق بينهما على %5&#xa0;بكسل.</translation>
    </message>
    <message>
        <source>The live image still moved %1&#xa0;s after the stage had reported that it stood.</source>
        <translation>كانت الصورة المباشرة لا تزال تتحرك بعد %1&#xa0;ث من إبلاغ المنصة بتوقفها.</translation>
    </message>
    <message>
        <source>The calibration is moving the stage. Try again once it has ended.</source>
        <translation>المعايرة تحرّك المنصة. أعد المحاولة بعد انتهائها.</translation>
    </message>
    <message>
        <source>The stage moves at the speed set with its slider. Stop it, then try again.</source>
        <translation>المنصة تتحرك بالسرعة المضبوطة بمنزلقها. أوقفها ثم أعد المحاولة.</translation>
    </message>
    <message>
        <source>The stage is moving, and not to a target set here. Try again once it stands.</source>
        <translation>المنصة تتحرك، ولكن ليس نحو هدف محدد هنا. أعد المحاولة بعد أن تتوقف.</translation>
    </message>
    <message>
        <source>The Z drive moves at the speed set with its slider. Stop it, then try again.</source>
        <translation>محرك Z يتحرك بالسرعة المضبوطة بمنزلقه. أوقفه ثم أعد المحاولة.</translation>
    </message>
    <message>
        <source>The Z drive is moving, and not to a target set here. Try again once it stands.</source>
        <translation>محرك Z يتحرك، ولكن ليس نحو هدف محدد هنا. أعد المحاولة بعد أن يتوقف.</translation>
    </message>
    <message>
        <source>The stage did not take the target X&#xa0;=&#xa0;%1&#xa0;µm, Y&#xa0;=&#xa0;%2&#xa0;µm.</source>
        <translation>لم تقبل المنصة الهدف X&#xa0;=&#xa0;%1&#xa0;µm، Y&#xa0;=&#xa0;%2&#xa0;µm.</translation>
    </message>
    <message>
        <source>The Z drive did not take the target %1&#xa0;µm.</source>
        <translation>لم يقبل محرك Z الهدف %1&#xa0;µm.</translation>
    </message>
    <message>
        <source>The stage is on its way to its reference position (&quot;Home&quot;). Try again once it stands.</source>
        <translation>المنصة في طريقها إلى موضعها المرجعي («المرجع»). أعد المحاولة بعد أن تتوقف.</translation>
    </message>
    <message>
        <source>The Z drive is on its way to its reference position (&quot;Home&quot;). Try again once it stands.</source>
        <translation>محرك Z في طريقه إلى موضعه المرجعي («المرجع»). أعد المحاولة بعد أن يتوقف.</translation>
    </message>
    <message>
        <source>The camera is taking a still or recording a video. Calibrate again once it has finished.</source>
        <translation>الكاميرا تلتقط صورة ثابتة أو تسجّل فيديو. أعد المعايرة بعد أن تنتهي.</translation>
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
        <translation>أساسي</translation>
    </message>
    <message>
        <source>Basic mode</source>
        <translation>الوضع الأساسي</translation>
    </message>
    <message>
        <source>Basic control mode.</source>
        <translation>وضع التحكم الأساسي.</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>خبير</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>وضع الخبير</translation>
    </message>
    <message>
        <source>Advanced control mode</source>
        <translation>وضع التحكم المتقدم</translation>
    </message>
    <message>
        <source>XY</source>
        <translation>XY</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>موضع X</translation>
    </message>
    <message>
        <source>Move in X</source>
        <translation>التحريك في X</translation>
    </message>
    <message>
        <source>Use to move the stage in X.</source>
        <translation>يُستخدم لتحريك المنصة في X.</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>موضع Y</translation>
    </message>
    <message>
        <source>Move in Y</source>
        <translation>التحريك في Y</translation>
    </message>
    <message>
        <source>Use to move the stage in Y.</source>
        <translation>يُستخدم لتحريك المنصة في Y.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>المرجع</translation>
    </message>
    <message>
        <source>Reset XY</source>
        <translation>إعادة ضبط XY</translation>
    </message>
    <message>
        <source>Activates XY stage and moves to reference position.</source>
        <translation>يفعّل منصة XY وينقلها إلى الموضع المرجعي.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>معايرة</translation>
    </message>
    <message>
        <source>Create calibration</source>
        <translation>إنشاء معايرة</translation>
    </message>
    <message>
        <source>Creates new lens calibration using the XY stage.</source>
        <translation>ينشئ معايرة جديدة للعدسة الشيئية باستخدام منصة XY.</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Z Position</source>
        <translation>موضع Z</translation>
    </message>
    <message>
        <source>Move in Z</source>
        <translation>التحريك في Z</translation>
    </message>
    <message>
        <source>Use to move the stage in Z.</source>
        <translation>يُستخدم لتحريك المنصة في Z.</translation>
    </message>
    <message>
        <source>Reset Z</source>
        <translation>إعادة ضبط Z</translation>
    </message>
    <message>
        <source>Activates Z stage and moves to reference position.</source>
        <translation>يفعّل محرك Z وينقله إلى الموضع المرجعي.</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Go to position 1</source>
        <translation>الانتقال إلى الموضع 1</translation>
    </message>
    <message>
        <source>Go to predefined position 1. To define the position, press &apos;S&apos; button and then this button.</source>
        <translation>الانتقال إلى الموضع المحدد مسبقًا 1. لتحديد الموضع، اضغط الزر «S» ثم هذا الزر.</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Go to position 2</source>
        <translation>الانتقال إلى الموضع 2</translation>
    </message>
    <message>
        <source>Go to predefined position 2. To define the position, press &apos;S&apos; button and then this button.</source>
        <translation>الانتقال إلى الموضع المحدد مسبقًا 2. لتحديد الموضع، اضغط الزر «S» ثم هذا الزر.</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Go to position 3</source>
        <translation>الانتقال إلى الموضع 3</translation>
    </message>
    <message>
        <source>Go to predefined position 3. To define the position, press &apos;S&apos; button and then this button.</source>
        <translation>الانتقال إلى الموضع المحدد مسبقًا 3. لتحديد الموضع، اضغط الزر «S» ثم هذا الزر.</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Go to center position</source>
        <translation>الانتقال إلى الموضع المركزي</translation>
    </message>
    <message>
        <source>Go to center position of the whole XY stage area. This position is fixed and cannot be adjusted.</source>
        <translation>الانتقال إلى مركز مساحة منصة XY بأكملها. هذا الموضع ثابت ولا يمكن تعديله.</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Store current position as 1, 2, or 3</source>
        <translation>تخزين الموضع الحالي كـ 1 أو 2 أو 3</translation>
    </message>
    <message>
        <source>To store the current position, press the button and then press button 1, 2, or 3.</source>
        <translation>لتخزين الموضع الحالي، اضغط هذا الزر ثم اضغط الزر 1 أو 2 أو 3.</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>X vel.</source>
        <translation>سرعة X</translation>
    </message>
    <message>
        <source>X velocity</source>
        <translation>سرعة X</translation>
    </message>
    <message>
        <source>X velocity in um/s</source>
        <translation>سرعة X بوحدة µm/s</translation>
    </message>
    <message>
        <source>X pos.</source>
        <translation>موضع X</translation>
    </message>
    <message>
        <source>Go to X position</source>
        <translation>الانتقال إلى موضع X</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>عكس</translation>
    </message>
    <message>
        <source>Reverse X axis</source>
        <translation>عكس المحور X</translation>
    </message>
    <message>
        <source>If checked, X axis values and speed will be reversed.</source>
        <translation>عند التحديد، تُعكس قيم المحور X وسرعته.</translation>
    </message>
    <message>
        <source>Current X pos.</source>
        <translation>موضع X الحالي</translation>
    </message>
    <message>
        <source>Current X position</source>
        <translation>موضع X الحالي</translation>
    </message>
    <message>
        <source>Y vel.</source>
        <translation>سرعة Y</translation>
    </message>
    <message>
        <source>Y velocity</source>
        <translation>سرعة Y</translation>
    </message>
    <message>
        <source>Y velocity in um/s</source>
        <translation>سرعة Y بوحدة µm/s</translation>
    </message>
    <message>
        <source>Y pos.</source>
        <translation>موضع Y</translation>
    </message>
    <message>
        <source>Go to Y position</source>
        <translation>الانتقال إلى موضع Y</translation>
    </message>
    <message>
        <source>Reverse Y axis</source>
        <translation>عكس المحور Y</translation>
    </message>
    <message>
        <source>If checked, Y axis values and speed will be reversed.</source>
        <translation>عند التحديد، تُعكس قيم المحور Y وسرعته.</translation>
    </message>
    <message>
        <source>Current Y pos.</source>
        <translation>موضع Y الحالي</translation>
    </message>
    <message>
        <source>Current Y position</source>
        <translation>موضع Y الحالي</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Stop XY</source>
        <translation>إيقاف XY</translation>
    </message>
    <message>
        <source>Stops moving in X and Y</source>
        <translation>يوقف الحركة في X وY</translation>
    </message>
    <message>
        <source>Break stop XY</source>
        <translation>إيقاف XY الطارئ</translation>
    </message>
    <message>
        <source>Immediately stops movement in XY. May cause position error.</source>
        <translation>يوقف الحركة في XY فورًا. قد يسبب خطأً في الموضع.</translation>
    </message>
    <message>
        <source>Z vel.</source>
        <translation>سرعة Z</translation>
    </message>
    <message>
        <source>Z velocity</source>
        <translation>سرعة Z</translation>
    </message>
    <message>
        <source>Z velocity in um/s</source>
        <translation>سرعة Z بوحدة µm/s</translation>
    </message>
    <message>
        <source>Z pos.</source>
        <translation>موضع Z</translation>
    </message>
    <message>
        <source>Go to Z position</source>
        <translation>الانتقال إلى موضع Z</translation>
    </message>
    <message>
        <source>Current Z pos.</source>
        <translation>موضع Z الحالي</translation>
    </message>
    <message>
        <source>Current Z position</source>
        <translation>موضع Z الحالي</translation>
    </message>
    <message>
        <source>Stop Z</source>
        <translation>إيقاف Z</translation>
    </message>
    <message>
        <source>Stops moving in Z</source>
        <translation>يوقف الحركة في Z</translation>
    </message>
    <message>
        <source>Break stop Z</source>
        <translation>إيقاف Z الطارئ</translation>
    </message>
    <message>
        <source>Immediately stops movement in Z. May cause position error.</source>
        <translation>يوقف الحركة في Z فورًا. قد يسبب خطأً في الموضع.</translation>
    </message>
</context>
</TS>
