<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>TaPriorPortDialogUi</name>
    <message>
        <source>Dialog</source>
        <translation>Выбор COM-порта</translation>
    </message>
    <message>
        <source>Port number:</source>
        <translation>Номер порта:</translation>
    </message>
</context>
<context>
    <name>TaPriorScanDevice</name>
    <message>
        <source>Prior scan device not found on port %1.
Please try another port or abort connection.</source>
        <translation>Сканирующее устройство Prior не найдено на порту %1.
Попробуйте другой порт или прервите подключение.</translation>
    </message>
    <message>
        <source>Prior scan device not found</source>
        <translation>Сканирующее устройство Prior не найдено</translation>
    </message>
    <message>
        <source>Set %1/ScanPort to the port of the Prior controller.</source>
        <translation>Укажите в %1/ScanPort порт контроллера Prior.</translation>
    </message>
</context>
<context>
    <name>TaPriorXYDevice</name>
    <message>
        <source>PriorXYActivation</source>
        <translation>PriorXYActivation</translation>
    </message>
    <message>
        <source>Initializing stage</source>
        <translation>Инициализация столика</translation>
    </message>
    <message>
        <source>The XY stage is about to do the home run. Please make sure that the stage can move freely.
Is it ok to start?</source>
        <translation>XY-столик сейчас выполнит выход в исходное положение. Убедитесь, что столик может свободно перемещаться.
Начать?</translation>
    </message>
    <message>
        <source>Don&apos;t display again</source>
        <translation>Больше не показывать</translation>
    </message>
</context>
<context>
    <name>TaPriorZDevice</name>
    <message>
        <source>PriorZActivation</source>
        <translation>PriorZActivation</translation>
    </message>
    <message>
        <source>Initializing Z</source>
        <translation>Инициализация Z</translation>
    </message>
    <message>
        <source>Don&apos;t display again</source>
        <translation>Больше не показывать</translation>
    </message>
    <message>
        <source>The Z focus is about to do the home run. Please make sure that it can move freely.
Is it ok to start?</source>
        <translation>Привод фокуса Z сейчас выполнит выход в исходное положение. Убедитесь, что он может свободно перемещаться.
Начать?</translation>
    </message>
    <message>
        <source>The current Z position will be used as neutral (zero). Make manual adjustment if necessary.</source>
        <translation>Текущая позиция Z будет принята за нулевую. При необходимости подстройте её вручную.</translation>
    </message>
</context>
</TS>
