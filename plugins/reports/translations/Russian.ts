<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>GuiTabulorUi</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Open Templates Editor</source>
        <translation>Открыть редактор шаблонов</translation>
    </message>
    <message>
        <source>Opens Report Template Editor</source>
        <translation>Открывает редактор шаблонов отчётов</translation>
    </message>
    <message>
        <source>Generate Report File</source>
        <translation>Создать файл отчёта</translation>
    </message>
    <message>
        <source>Exports current measurments to pdf file.</source>
        <translation>Экспортирует текущие измерения в файл PDF.</translation>
    </message>
    <message>
        <source>Open Statistics Window</source>
        <translation>Открыть окно статистики</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Шаблон:</translation>
    </message>
    <message>
        <source>Browse Templates</source>
        <translation>Обзор шаблонов</translation>
    </message>
    <message>
        <source>Opens default template for report generation</source>
        <translation>Открывает шаблон по умолчанию для создания отчёта</translation>
    </message>
</context>
<context>
    <name>TaAddLinkDialogUi</name>
    <message>
        <source>Insert Link</source>
        <translation>Вставить ссылку</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Заголовок:</translation>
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
        <translation>Вид изображения камеры</translation>
    </message>
    <message>
        <source>Image View</source>
        <translation>Просмотр изображения</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Счётчики</translation>
    </message>
    <message>
        <source>Min / Median / Max Box</source>
        <translation>Диаграмма размаха</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Тренд</translation>
    </message>
    <message>
        <source>Measurements Table</source>
        <translation>Таблица измерений</translation>
    </message>
    <message>
        <source>Statistics Table</source>
        <translation>Таблица статистики</translation>
    </message>
    <message>
        <source>Text Document</source>
        <translation>Текстовый документ</translation>
    </message>
</context>
<context>
    <name>TaCameraImageNodeOptionsWidget</name>
    <message>
        <source>Camera image view</source>
        <translation>Вид изображения камеры</translation>
    </message>
    <message>
        <source>Render measurements</source>
        <translation>Отображать измерения</translation>
    </message>
</context>
<context>
    <name>TaCameraImageWidget</name>
    <message>
        <source>Camera image</source>
        <translation>Изображение камеры</translation>
    </message>
</context>
<context>
    <name>TaEditorAddImageExtWidget</name>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>left</source>
        <translation>слева</translation>
    </message>
    <message>
        <source>right</source>
        <translation>справа</translation>
    </message>
</context>
<context>
    <name>TaEditorAddImageExtWidgetUi</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Float:</source>
        <translation>Обтекание:</translation>
    </message>
</context>
<context>
    <name>TaEditorToolComboUi</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Надпись</translation>
    </message>
</context>
<context>
    <name>TaEditorToolWidgetUi</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Надпись</translation>
    </message>
</context>
<context>
    <name>TaFileDialog</name>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>TaFooterWidget</name>
    <message>
        <source>Footer</source>
        <translation>Нижний колонтитул</translation>
    </message>
</context>
<context>
    <name>TaHeaderWidget</name>
    <message>
        <source>Header</source>
        <translation>Верхний колонтитул</translation>
    </message>
</context>
<context>
    <name>TaImageNodeOptionsWidget</name>
    <message>
        <source>Image view</source>
        <translation>Просмотр изображения</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Choose image file</source>
        <translation>Выберите файл изображения</translation>
    </message>
    <message>
        <source>Image file(*.png *.jpg *.gif *.tif *.bmp)</source>
        <translation>Файл изображения (*.png *.jpg *.gif *.tif *.bmp)</translation>
    </message>
</context>
<context>
    <name>TaImageWidget</name>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
</context>
<context>
    <name>TaNodeWrapperWidgetUi</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>TaPageCountWidget</name>
    <message>
        <source>Page count</source>
        <translation>Число страниц</translation>
    </message>
</context>
<context>
    <name>TaPictureBlockOptionsWidget</name>
    <message>
        <source>W</source>
        <translation>Ш</translation>
    </message>
</context>
<context>
    <name>TaReportKeywords</name>
    <message>
        <source>Creation date (ISO)</source>
        <translation>Дата создания (ISO)</translation>
    </message>
    <message>
        <source>Creation date (Text)</source>
        <translation>Дата создания (текст)</translation>
    </message>
    <message>
        <source>Creation time</source>
        <translation>Время создания</translation>
    </message>
    <message>
        <source>Program name</source>
        <translation>Название программы</translation>
    </message>
    <message>
        <source>Program version</source>
        <translation>Версия программы</translation>
    </message>
    <message>
        <source>Program vendor</source>
        <translation>Производитель программы</translation>
    </message>
</context>
<context>
    <name>TaReportTemplatesEditor</name>
    <message>
        <source>Report template editor</source>
        <translation>Редактор шаблонов отчётов</translation>
    </message>
    <message>
        <source>Report template file (*.rtp)</source>
        <translation>Файл шаблона отчёта (*.rtp)</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
</context>
<context>
    <name>TaStatisticsCounterPieWidget</name>
    <message>
        <source>Counters</source>
        <translation>Счётчики</translation>
    </message>
</context>
<context>
    <name>TaStatisticsMeasurementsTableOptionsWidget</name>
    <message>
        <source>Order by:</source>
        <translation>Сортировка:</translation>
    </message>
    <message>
        <source>default</source>
        <translation>по умолчанию</translation>
    </message>
</context>
<context>
    <name>TaStatisticsMeasurementsTableWidget</name>
    <message>
        <source>Object Name</source>
        <translation>Имя объекта</translation>
    </message>
    <message>
        <source>Object Type</source>
        <translation>Тип объекта</translation>
    </message>
    <message>
        <source>Value Name</source>
        <translation>Величина</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Measurements Table</source>
        <translation>Таблица измерений</translation>
    </message>
</context>
<context>
    <name>TaStatisticsMinMedMaxBoxWidget</name>
    <message>
        <source>Min / Median / Max Box</source>
        <translation>Диаграмма размаха</translation>
    </message>
</context>
<context>
    <name>TaStatisticsOptionsWidget</name>
    <message>
        <source>Color theme:</source>
        <translation>Цветовая тема:</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тёмная</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>Группировать по:</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Объект</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Измерение</translation>
    </message>
    <message>
        <source>W</source>
        <translation>Ш</translation>
    </message>
    <message>
        <source>Select columns:</source>
        <translation>Выбор столбцов:</translation>
    </message>
</context>
<context>
    <name>TaStatisticsStatsTableWidget</name>
    <message>
        <source>Min</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс.</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Sigma</source>
        <translation>Сигма</translation>
    </message>
    <message>
        <source>3 Sigma</source>
        <translation>3 сигма</translation>
    </message>
    <message>
        <source>6 Sigma</source>
        <translation>6 сигма</translation>
    </message>
    <message>
        <source>Statistics Table</source>
        <translation>Таблица статистики</translation>
    </message>
    <message>
        <source>Object Type</source>
        <translation>Тип объекта</translation>
    </message>
    <message>
        <source>Measurement Type</source>
        <translation>Тип измерения</translation>
    </message>
</context>
<context>
    <name>TaStatisticsTrendWidget</name>
    <message>
        <source>Trend</source>
        <translation>Тренд</translation>
    </message>
</context>
<context>
    <name>TaStatisticsUnitConverter</name>
    <message>
        <source>deg</source>
        <translation>град.</translation>
    </message>
    <message>
        <source>pcs</source>
        <translation>шт.</translation>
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
        <translation>Статистика измерений</translation>
    </message>
</context>
<context>
    <name>TaTemplateModel</name>
    <message>
        <source>Cannot read</source>
        <translation>Невозможно прочитать</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Невозможно открыть файл %1</translation>
    </message>
    <message>
        <source>Error reading file</source>
        <translation>Ошибка чтения файла</translation>
    </message>
    <message>
        <source>Cannot read file %1</source>
        <translation>Невозможно прочитать файл %1</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>Невозможно сохранить</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Невозможно создать файл %1</translation>
    </message>
    <message>
        <source>Cannot read file %1: too deeply nested document</source>
        <translation>Невозможно прочитать файл %1: слишком глубокая вложенность документа</translation>
    </message>
</context>
<context>
    <name>TaTemplatesEditorWindow</name>
    <message>
        <source>Add block</source>
        <translation>Добавить блок</translation>
    </message>
    <message>
        <source>The template is modified, do you want to save it first?</source>
        <translation>Шаблон изменён. Сохранить его сначала?</translation>
    </message>
    <message>
        <source>Choose file to open</source>
        <translation>Выберите файл для открытия</translation>
    </message>
    <message>
        <source>Choose file to save</source>
        <translation>Выберите файл для сохранения</translation>
    </message>
    <message>
        <source>Choose file to print to</source>
        <translation>Выберите файл для печати</translation>
    </message>
    <message>
        <source>Pdf file (*.pdf)</source>
        <translation>Файл PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Ошибка сохранения</translation>
    </message>
    <message>
        <source>Cannot write to file %1</source>
        <translation>Невозможно записать в файл %1</translation>
    </message>
    <message>
        <source>[new]</source>
        <translation>[новый]</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Вы уверены?</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Save as ...</source>
        <translation>Сохранить как ...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
</context>
<context>
    <name>TaTemplatesEditorWindowUi</name>
    <message>
        <source>Report Templates Editor</source>
        <translation>Редактор шаблонов отчётов</translation>
    </message>
</context>
<context>
    <name>TaTextDocumentNodeOptionsWidget</name>
    <message>
        <source>Insert tag</source>
        <translation>Вставить тег</translation>
    </message>
    <message>
        <source>Choose image file</source>
        <translation>Выберите файл изображения</translation>
    </message>
    <message>
        <source>Image file(*.png *.jpg *.gif *.tif *.bmp)</source>
        <translation>Файл изображения (*.png *.jpg *.gif *.tif *.bmp)</translation>
    </message>
</context>
<context>
    <name>TaTextDocumentNodeWidget</name>
    <message>
        <source>Text document</source>
        <translation>Текстовый документ</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
</context>
<context>
    <name>TaWindowTitleBarUi</name>
    <message>
        <source>Frame</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>Window title</source>
        <translation>Заголовок окна</translation>
    </message>
</context>
<context>
    <name>Tabulor</name>
    <message>
        <source>Statistics tools</source>
        <translation>Инстру­менты статистики</translation>
    </message>
    <message>
        <source>Select Template File</source>
        <translation>Выбор файла шаблона</translation>
    </message>
    <message>
        <source>Report Template File (*.rtp)</source>
        <translation>Файл шаблона отчёта (*.rtp)</translation>
    </message>
    <message>
        <source>No report template selected.</source>
        <translation>Шаблон отчёта не выбран.</translation>
    </message>
</context>
</TS>
