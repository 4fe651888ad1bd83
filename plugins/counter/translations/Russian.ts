<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>TaCounterTool</name>
    <message>
        <source>The counter colour stays as it is.</source>
        <translation>Цвет счётчика не изменяется.</translation>
    </message>
</context>
<context>
    <name>TaCounterToolUi</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Кегль</translation>
    </message>
    <message>
        <source>px</source>
        <translation>&#xa0;пикс.</translation>
    </message>
    <message>
        <source>Outline width</source>
        <translation>Толщина</translation>
    </message>
    <message>
        <source>Use grid</source>
        <translation>По сетке</translation>
    </message>
    <message>
        <source>Uses grid to separate counters</source>
        <translation>Разделяет счётчики по ячейкам сетки</translation>
    </message>
    <message>
        <source>If grid is visible, counters are created and updated per grid cell.</source>
        <translation>Если сетка видна, счётчики создаются и обновляются для каждой ячейки сетки.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>color picker</source>
        <translation>выбор цвета</translation>
    </message>
    <message>
        <source>Qt solutions color picker</source>
        <translation>Выбор цвета</translation>
    </message>
</context>
<context>
    <name>TaGsManipCounter</name>
    <message>
        <source>Count</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>% Of Total</source>
        <translation>% от общего</translation>
    </message>
    <message>
        <source>Delete whole counter</source>
        <translation>Удалить весь счётчик</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Счётчик</translation>
    </message>
    <message>
        <source>pcs</source>
        <translation>шт.</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Calibration changed. Existing counters will no longer be adequate for the grid.
 Delete the counters?</source>
        <translation>Калибровка изменена. Существующие счётчики больше не соответствуют сетке.
 Удалить счётчики?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Оставить</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Больше не показывать это сообщение</translation>
    </message>
    <message>
        <source>The counters are kept. The setting &quot;%1&quot; of the group &quot;%2&quot; set to true deletes them without asking.</source>
        <translation>Счётчики сохранены. Если параметр «%1» группы «%2» имеет значение true, они удаляются без запроса.</translation>
    </message>
</context>
<context>
    <name>TaTallisk</name>
    <message>
        <source>Counter</source>
        <translation>Счётчик</translation>
    </message>
</context>
</TS>
