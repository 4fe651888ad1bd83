<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>TaClipExporter</name>
    <message>
        <source>Frame </source>
        <translation>Кадр </translation>
    </message>
    <message>
        <source> of </source>
        <translation> из </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
</context>
<context>
    <name>TaGuiClipExport</name>
    <message>
        <source>Low</source>
        <translation>Низкое</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокое</translation>
    </message>
    <message>
        <source>Invalid compression</source>
        <translation>Недопустимое сжатие</translation>
    </message>
    <message>
        <source>Cannot use selected compressor. Media type can be incompatible.</source>
        <translation>Невозможно использовать выбранный компрессор. Тип медиаданных может быть несовместим.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Ошибка экспорта</translation>
    </message>
    <message>
        <source>Export failed to start or terminated unexpectedly. Look into log for details.</source>
        <translation>Экспорт не запустился или неожиданно прервался. Подробности см. в журнале.</translation>
    </message>
    <message>
        <source>Export incomplete</source>
        <translation>Экспорт не завершён</translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s) did not arrive in time and are missing from the file: %1</source>
        <translation>
            <numerusform>%n кадр не поступил вовремя и отсутствует в файле: %1</numerusform>
            <numerusform>%n кадра не поступили вовремя и отсутствуют в файле: %1</numerusform>
            <numerusform>%n кадров не поступили вовремя и отсутствуют в файле: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaGuiClipExportData</name>
    <message>
        <source>Video Export</source>
        <translation>Экспорт видео</translation>
    </message>
    <message>
        <source>Video compression</source>
        <translation>Сжатие видео</translation>
    </message>
    <message>
        <source>Quality/bitrate</source>
        <translation>Качество/битрейт</translation>
    </message>
    <message>
        <source>Target Frame Rate</source>
        <translation>Целевая частота кадров</translation>
    </message>
    <message>
        <source>&#xa0;FPS</source>
        <translation>&#xa0;кадр/с</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Изменить размер</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>&#xa0;pix</source>
        <translation>&#xa0;пикс.</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Keep Proportions</source>
        <translation>Сохранять пропорции</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>Первый кадр</translation>
    </message>
    <message>
        <source>End Frame</source>
        <translation>Последний кадр</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TaKliperon</name>
    <message>
        <source>A clip is exported only with an operator at the screen.</source>
        <translation>Клип экспортируется только при наличии оператора у экрана.</translation>
    </message>
</context>
</TS>
