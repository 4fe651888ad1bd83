<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>TaSampleReport</name>
    <message>
        <source>Simulated microscope</source>
        <translation>Симулированный микроскоп</translation>
    </message>
    <message>
        <source>sample slide</source>
        <translation>образец препарата</translation>
    </message>
    <message>
        <source>Statistics of the simulated specimen</source>
        <translation>Статистика симулированного образца</translation>
    </message>
    <message>
        <source>Statistics report</source>
        <translation>Статистический отчёт</translation>
    </message>
    <message>
        <source>Printed on %1 by %2 %3 of %4.</source>
        <translation>Напечатано %1 программой %2 %3 компании %4.</translation>
    </message>
    <message>
        <source>Inspection of the simulated specimen</source>
        <translation>Исследование симулированного образца</translation>
    </message>
    <message>
        <source>The test target below travels inside the template; the camera picture after it is what the simulated microscope shows now, with the operator&apos;s measurements drawn in.</source>
        <translation>Тестовая мишень ниже хранится в самом шаблоне; снимок камеры после неё — то, что симулированный микроскоп показывает сейчас, с измерениями, нанесёнными оператором.</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Измерения</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Метод</translation>
    </message>
    <message>
        <source>The still was taken through the device set of the simulated camera and calibrated with the objective&apos;s scale. A line and a rectangle were drawn in the image editor; the report block above shows the same picture turned by a quarter and without them.</source>
        <translation>Снимок сделан через набор устройств симулированной камеры и откалиброван по масштабу объектива. В редакторе изображений нарисованы линия и прямоугольник; блок отчёта выше показывает тот же снимок, повёрнутый на четверть оборота и без них.</translation>
    </message>
    <message>
        <source>Every block is laid out on A4 pages at the template&apos;s page width; a block that does not fit below the one before it starts the next page.</source>
        <translation>Каждый блок размещается на страницах A4 по ширине страницы шаблона; блок, который не помещается под предыдущим, начинает следующую страницу.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Примечания</translation>
    </message>
    <message>
        <source>Header, footer and page numbers repeat on every page. The keywords of the header and of the first text block are replaced when the report is printed, so a template printed tomorrow shows tomorrow&apos;s date.</source>
        <translation>Верхний колонтитул, нижний колонтитул и номера страниц повторяются на каждой странице. Теги верхнего колонтитула и первого текстового блока заменяются при печати отчёта, поэтому шаблон, напечатанный завтра, покажет завтрашнюю дату.</translation>
    </message>
    <message>
        <source>Pictures in a template are read only from the template itself or from regular files, and never above 100 megapixels.</source>
        <translation>Изображения шаблона читаются только из самого шаблона или из обычных файлов и никогда не больше 100 мегапикселей.</translation>
    </message>
    <message>
        <source>Inspection report</source>
        <translation>Отчёт об исследовании</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>an object and its measured values</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between two measured values of one object</comment>
        <translation>, </translation>
    </message>
</context>
</TS>
