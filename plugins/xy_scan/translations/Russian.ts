<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>NxScanHandler</name>
    <message>
        <source>Scan in progress</source>
        <translation>Идёт сканирование</translation>
    </message>
    <message>
        <source>Scan already run</source>
        <translation>Сканирование уже запущено</translation>
    </message>
    <message>
        <source>XY move</source>
        <translation>Перемещение по XY</translation>
    </message>
    <message>
        <source>Timeout of %0</source>
        <translation>Превышено время ожидания: %0</translation>
    </message>
    <message>
        <source>Image decode</source>
        <translation>Декодирование изображения</translation>
    </message>
    <message>
        <source>Image snapshot</source>
        <translation>Снимок изображения</translation>
    </message>
    <message>
        <source>Too big image (above %1&#xa0;MPix) requested. Cannot create</source>
        <translation>Запрошено слишком большое изображение (более %1&#xa0;MPix). Создание невозможно</translation>
    </message>
    <message>
        <source>Cannot create the mosaic image of %1 x %2&#xa0;pixels: %3</source>
        <translation>Невозможно создать изображение мозаики размером %1 x %2&#xa0;пикселей: %3</translation>
    </message>
    <message>
        <source>The stage is still on its way. Start the scan once it stands.</source>
        <translation>Столик ещё в пути. Запустите сканирование, когда он остановится.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>MoveXY</source>
        <translation>Перемещение XY</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>Ожидание</translation>
    </message>
</context>
<context>
    <name>TaGuiAutomationXY</name>
    <message>
        <source>XY Scan</source>
        <translation>XY-скани­рование</translation>
    </message>
    <message>
        <source>No active camera</source>
        <translation>Нет активной камеры</translation>
    </message>
    <message>
        <source>Camera is not in live view</source>
        <translation>Камера не в режиме живого изображения</translation>
    </message>
    <message>
        <source>No accessories found</source>
        <translation>Дополнительные устройства не найдены</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>No access to the camera</source>
        <translation>Нет доступа к камере</translation>
    </message>
    <message>
        <source>Wrong scan parameter</source>
        <translation>Неверный параметр сканирования</translation>
    </message>
    <message>
        <source>Cannot get current image size from the camera.</source>
        <translation>Не удалось получить от камеры текущий размер изображения.</translation>
    </message>
    <message>
        <source>Current objective %0 not calibrated. Select calibrated objective or calibrate.</source>
        <translation>Текущий объектив %0 не откалиброван. Выберите откалиброванный объектив или выполните калибровку.</translation>
    </message>
    <message>
        <source>Not activated</source>
        <translation>Не активировано</translation>
    </message>
    <message>
        <source>XY stage not activated. Use XY tool to activate/home the stage before using the tool.</source>
        <translation>XY-столик не активирован. Перед работой с инструментом активируйте столик или выведите его в исходное положение с помощью инструмента XY.</translation>
    </message>
    <message>
        <source>Cannot start</source>
        <translation>Невозможно запустить</translation>
    </message>
    <message>
        <source>Command: &apos;%0&apos; returned error. Repeat the command?</source>
        <translation>Команда «%0» вернула ошибку. Повторить команду?</translation>
    </message>
    <message>
        <source>A scan has at most %1 columns.</source>
        <translation>Сканирование содержит не более %1 столбцов.</translation>
    </message>
    <message>
        <source>A scan has at most %1 rows.</source>
        <translation>Сканирование содержит не более %1 строк.</translation>
    </message>
    <message>
        <source>From the top-left corner at X&#xa0;=&#xa0;%1&#xa0;µm, the stage&apos;s travel up to X&#xa0;=&#xa0;%2&#xa0;µm leaves room for no more columns of %3&#xa0;µm at a margin of %4&#xa0;%. For more columns, set the top-left corner farther from that end.</source>
        <translation>От левого верхнего угла при X&#xa0;=&#xa0;%1&#xa0;µm до конца хода столика при X&#xa0;=&#xa0;%2&#xa0;µm больше нет места для столбцов по %3&#xa0;µm при перекрытии %4&#xa0;%. Чтобы получить больше столбцов, задайте левый верхний угол дальше от этого конца.</translation>
    </message>
    <message>
        <source>From the top-left corner at Y&#xa0;=&#xa0;%1&#xa0;µm, the stage&apos;s travel up to Y&#xa0;=&#xa0;%2&#xa0;µm leaves room for no more rows of %3&#xa0;µm at a margin of %4&#xa0;%. For more rows, set the top-left corner farther from that end.</source>
        <translation>От левого верхнего угла при Y&#xa0;=&#xa0;%1&#xa0;µm до конца хода столика при Y&#xa0;=&#xa0;%2&#xa0;µm больше нет места для строк по %3&#xa0;µm при перекрытии %4&#xa0;%. Чтобы получить больше строк, задайте левый верхний угол дальше от этого конца.</translation>
    </message>
</context>
<context>
    <name>TaGuiAutomationXYUi</name>
    <message>
        <source>Rows</source>
        <translation>Строки</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Столбцы</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Перекрытие</translation>
    </message>
    <message>
        <source>Smooth seams</source>
        <translation>Сглаженные швы</translation>
    </message>
    <message>
        <source>Devignetting</source>
        <translation>Девинье­тирование</translation>
    </message>
    <message>
        <source>Device Automation</source>
        <translation>Автоматизация устройств</translation>
    </message>
    <message>
        <source>Number of rows</source>
        <translation>Число строк</translation>
    </message>
    <message>
        <source>Number of rows in the scan</source>
        <translation>Число строк сканирования</translation>
    </message>
    <message>
        <source>Number of columns</source>
        <translation>Число столбцов</translation>
    </message>
    <message>
        <source>Number of columns in the scan</source>
        <translation>Число столбцов сканирования</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Overlapping margins</source>
        <translation>Перекрытие краёв</translation>
    </message>
    <message>
        <source>Overlapping margins between neighbouring tiles.</source>
        <translation>Перекрытие краёв соседних фрагментов.</translation>
    </message>
    <message>
        <source>Use blended seams</source>
        <translation>Смешивать швы</translation>
    </message>
    <message>
        <source>Overlapped margins between neigbours will be blended together to achive smooth seams.</source>
        <translation>Перекрывающиеся края соседних фрагментов смешиваются для получения плавных швов.</translation>
    </message>
    <message>
        <source>Use devignetting for images</source>
        <translation>Коррекция виньетирования изображений</translation>
    </message>
    <message>
        <source>When selected, every snapshot made has devignetting applied. That can compensate differences in lightness between edges and center of an image.</source>
        <translation>Если выбрано, к каждому снимку применяется коррекция виньетирования. Она компенсирует разницу яркости между краями и центром изображения.</translation>
    </message>
    <message>
        <source>TL</source>
        <translation>Левый верхний</translation>
    </message>
    <message>
        <source>Set current pos as top-left</source>
        <translation>Тек. позиция — левый верхний</translation>
    </message>
    <message>
        <source>Set the current position as top-left for XY scanning.</source>
        <translation>Задать текущую позицию как левый верхний угол XY-сканирования.</translation>
    </message>
    <message>
        <source>BR</source>
        <translation>Правый нижний</translation>
    </message>
    <message>
        <source>Set current pos. as bottom-right</source>
        <translation>Тек. позиция — правый нижний</translation>
    </message>
    <message>
        <source>Set the current position as bottom-right for XY scanning.</source>
        <translation>Задать текущую позицию как правый нижний угол XY-сканирования.</translation>
    </message>
</context>
<context>
    <name>TaGuiStagePreview</name>
    <message>
        <source>XY stage 
 not activated.</source>
        <translation>XY-столик 
не активен.</translation>
    </message>
</context>
</TS>
