<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>DvGuiPlineColorUi</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контраст</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Насыщ.</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Гамма</translation>
    </message>
    <message>
        <source>Color Balance</source>
        <translation>Баланс цв.</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Auto white balance</source>
        <translation>Автоматический баланс белого</translation>
    </message>
    <message>
        <source>When switched on, automatic white balance will be active on the camera.</source>
        <translation>Если включено, на камере действует автоматический баланс белого.</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Cyan - Red</source>
        <translation>Голубой - красный</translation>
    </message>
    <message>
        <source>Magenta - Green</source>
        <translation>Пурпурный - зелёный</translation>
    </message>
    <message>
        <source>Yellow - Blue</source>
        <translation>Жёлтый - синий</translation>
    </message>
</context>
<context>
    <name>DvGuiPlineEffect</name>
    <message>
        <source>off</source>
        <translation>выкл.</translation>
    </message>
    <message>
        <source>soft</source>
        <translation>слаб.</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>сред.</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>сильн.</translation>
    </message>
</context>
<context>
    <name>DvGuiPlineEffectUi</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Резкость</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Динамика</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Шумоподавление</translation>
    </message>
    <message>
        <source>off</source>
        <translation>выкл.</translation>
    </message>
</context>
<context>
    <name>DvGuiPlineExposure</name>
    <message>
        <source>%1&#xa0;ms</source>
        <translation>%1&#xa0;мс</translation>
    </message>
</context>
<context>
    <name>DvGuiPlineExposureUi</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Автоэкспозиция</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Эксперт</translation>
    </message>
    <message>
        <source>Expert Exposure</source>
        <translation>Экспозиция (экспертный режим)</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Auto Exposure Time</source>
        <translation>Автоматическое время экспозиции</translation>
    </message>
    <message>
        <source>Ocular view</source>
        <translation>Окуляр</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>мс</translation>
    </message>
    <message>
        <source>Expert Exposure Time</source>
        <translation>Время экспозиции (экспертный режим)</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Усиление</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>Уровень чёрного</translation>
    </message>
    <message>
        <source>Gray Balance pipette</source>
        <translation>Пипетка баланса серого</translation>
    </message>
    <message>
        <source>White Balance pipette</source>
        <translation>Пипетка баланса белого</translation>
    </message>
    <message>
        <source>Black Balance pipette</source>
        <translation>Пипетка баланса чёрного</translation>
    </message>
    <message>
        <source>Auto reset</source>
        <translation>Сброс авторежима</translation>
    </message>
    <message>
        <source>Expert reset</source>
        <translation>Сброс экспертного режима</translation>
    </message>
</context>
<context>
    <name>DvPipelineDriverPlugin</name>
    <message>
        <source>Network camera</source>
        <translation>Сетевая камера</translation>
    </message>
</context>
<context>
    <name>DvPlineCamera</name>
    <message>
        <source>The camera server %1 sends its live image to another desktop program: one program at a time receives it. Close the network camera in the other program, then choose this camera again under Device Configuration.</source>
        <translation>Сервер камеры %1 уже передаёт живое изображение другой настольной программе: одновременно его получает только одна программа. Закройте сетевую камеру в другой программе, затем снова выберите эту камеру в разделе «Устройства».</translation>
    </message>
    <message>
        <source>Cannot stop live video</source>
        <translation>Невозможно остановить живое видео</translation>
    </message>
    <message>
        <source>The camera server was lost</source>
        <translation>Соединение с сервером камеры потеряно</translation>
    </message>
    <message>
        <source>No active camera</source>
        <translation>Нет активной камеры</translation>
    </message>
    <message>
        <source>The camera refused the still</source>
        <translation>Камера отказалась делать снимок</translation>
    </message>
    <message>
        <source>The camera server %1 has no screen to show the picture on: it was started without a desktop session. The picture is shown here only.</source>
        <translation>У сервера камеры %1 нет экрана, на котором можно показать изображение: он запущен без сеанса рабочего стола. Изображение показывается только здесь.</translation>
    </message>
    <message>
        <source>The camera server %1 does not show the picture on its screen: %2</source>
        <translation>Сервер камеры %1 не показывает изображение на своём экране: %2</translation>
    </message>
    <message>
        <source>The camera server %1 cannot open its screen to show the picture there. The server&apos;s log says why.</source>
        <translation>Сервер камеры %1 не может открыть свой экран, чтобы показать на нём изображение. Причина указана в журнале сервера.</translation>
    </message>
    <message>
        <source>The screen of the camera server %1 ended: the picture is no longer shown there. The camera works on.</source>
        <translation>Экран сервера камеры %1 перестал работать: изображение там больше не показывается. Камера продолжает работать.</translation>
    </message>
    <message>
        <source>The window that showed the picture on the screen of the camera server %1 ended: the picture is no longer shown there. The camera works on.</source>
        <translation>Окно, показывавшее изображение на экране сервера камеры %1, перестало работать: изображение там больше не показывается. Камера продолжает работать.</translation>
    </message>
    <message>
        <source>No file was set for the recording</source>
        <translation>Файл для записи не задан</translation>
    </message>
    <message>
        <source>Live video is not running</source>
        <translation>Живое видео не идёт</translation>
    </message>
</context>
<context>
    <name>PrefCameraPage</name>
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
</context>
<context>
    <name>PrefNetCameraPageUi</name>
    <message>
        <source>Select the network to search for network cameras.</source>
        <translation>Выберите сеть для поиска сетевых камер.</translation>
    </message>
    <message>
        <source>Network </source>
        <translation>Сеть </translation>
    </message>
    <message>
        <source>Network selection</source>
        <translation>Выбор сети</translation>
    </message>
    <message>
        <source>Use remote display</source>
        <translation>Использовать удалённый дисплей</translation>
    </message>
    <message>
        <source>Switch remote display</source>
        <translation>Переключить удалённый дисплей</translation>
    </message>
    <message>
        <source>Switch camera preview on the remote machine</source>
        <translation>Переключить предпросмотр камеры на удалённом компьютере</translation>
    </message>
    <message>
        <source>Streaming quality</source>
        <translation>Качество потока</translation>
    </message>
    <message>
        <source>Streaming quality selector</source>
        <translation>Выбор качества потока</translation>
    </message>
    <message>
        <source>Select streamig quality from network cameras</source>
        <translation>Выберите качество потока сетевых камер</translation>
    </message>
</context>
</TS>
