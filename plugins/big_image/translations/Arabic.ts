<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA">
<context>
    <name>TaMosvane</name>
    <message>
        <source>Image read error</source>
        <translation>خطأ في قراءة الصورة</translation>
    </message>
    <message>
        <source>Create new image folder</source>
        <translation>إنشاء مجلد صورة جديد</translation>
    </message>
    <message>
        <source>%1 is not empty. A new image needs a new or empty folder.</source>
        <translation>%1 ليس فارغًا. تحتاج الصورة الجديدة إلى مجلد جديد أو فارغ.</translation>
    </message>
    <message>
        <source>Cannot read .msvi metadata. DOM error in line </source>
        <translation>يتعذر قراءة البيانات الوصفية لـ .msvi. خطأ DOM في السطر </translation>
    </message>
</context>
<context>
    <name>TaMosvaneKernelImage</name>
    <message>
        <source>Cannot read .msvi file. DOM error in line </source>
        <translation>يتعذر قراءة ملف .msvi. خطأ DOM في السطر </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s) missing</source>
        <translation>
            <numerusform>أجزاء الصورة المفقودة: %n</numerusform>
            <numerusform>أجزاء الصورة المفقودة: %n</numerusform>
            <numerusform>أجزاء الصورة المفقودة: %n</numerusform>
            <numerusform>أجزاء الصورة المفقودة: %n</numerusform>
            <numerusform>أجزاء الصورة المفقودة: %n</numerusform>
            <numerusform>أجزاء الصورة المفقودة: %n</numerusform>
        </translation>
    </message>
</context>
</TS>
