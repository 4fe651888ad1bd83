<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>TaMosvane</name>
    <message>
        <source>Image read error</source>
        <translation>Ошибка чтения изображения</translation>
    </message>
    <message>
        <source>Create new image folder</source>
        <translation>Создать папку для нового изображения</translation>
    </message>
    <message>
        <source>%1 is not empty. A new image needs a new or empty folder.</source>
        <translation>Папка %1 не пуста. Для нового изображения нужна новая или пустая папка.</translation>
    </message>
    <message>
        <source>Cannot read .msvi metadata. DOM error in line </source>
        <translation>Невозможно прочитать метаданные .msvi. Ошибка DOM в строке </translation>
    </message>
</context>
<context>
    <name>TaMosvaneKernelImage</name>
    <message>
        <source>Cannot read .msvi file. DOM error in line </source>
        <translation>Невозможно прочитать файл .msvi. Ошибка DOM в строке </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s) missing</source>
        <translation>
            <numerusform>Отсутствует %n фрагмент</numerusform>
            <numerusform>Отсутствуют %n фрагмента</numerusform>
            <numerusform>Отсутствуют %n фрагментов</numerusform>
        </translation>
    </message>
</context>
</TS>
