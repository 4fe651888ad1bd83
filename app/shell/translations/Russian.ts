<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>BoundedFile</name>
    <message numerus="yes">
        <source>%1 holds %2&#xa0;byte(s), more than the %3 allowed</source>
        <translation>
            <numerusform>%1 содержит %2&#xa0;байт, больше допустимых %3</numerusform>
            <numerusform>%1 содержит %2&#xa0;байта, больше допустимых %3</numerusform>
            <numerusform>%1 содержит %2&#xa0;байт, больше допустимых %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is larger than the %2&#xa0;byte(s) allowed</source>
        <translation>
            <numerusform>Размер %1 превышает допустимый %2&#xa0;байт</numerusform>
            <numerusform>Размер %1 превышает допустимые %2&#xa0;байта</numerusform>
            <numerusform>Размер %1 превышает допустимые %2&#xa0;байт</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IniVariantCheck</name>
    <message>
        <source>an escape at byte %1 that cannot be decoded</source>
        <translation>escape-последовательность в байте %1, которую невозможно декодировать</translation>
    </message>
    <message>
        <source>a variant value at byte %1 that ends before its type</source>
        <translation>значение Variant в байте %1, которое обрывается до своего типа</translation>
    </message>
    <message>
        <source>an escaped &quot;@&quot; at byte %1</source>
        <translation>экранированный символ «@» в байте %1</translation>
    </message>
    <message>
        <source>a variant value of type %1 at byte %2, which settings do not hold</source>
        <translation>значение Variant типа %1 в байте %2, которое настройки не хранят</translation>
    </message>
</context>
<context>
    <name>PrefStorageIndividualOptions</name>
    <message>
        <source>High</source>
        <translation>Высокое</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкое</translation>
    </message>
    <message>
        <source>Incorrect file name</source>
        <translation>Неверное имя файла</translation>
    </message>
    <message>
        <source>No perrmision to write file or incorrect character(s) in the file components.</source>
        <translation>Нет прав на запись файла или недопустимые символы в частях имени файла.</translation>
    </message>
    <message>
        <source>Individual Save Options Info</source>
        <translation>Справка по индивидуальным параметрам сохранения</translation>
    </message>
    <message>
        <source>Location: the folder the stills are saved in; choose it with Browse.

File name: up to three parts joined in the order you give them: the barcode or QR-code field, the letters-and-numbers field, and the name field with its three-digit start number. Order 0 leaves a part out; 1 to 3 make it the first to third part. The start number goes back to 001 when the name&apos;s content changes. The parts are joined with &quot;_&quot; automatically. Special characters that cannot stand in a file name are replaced by &quot;_&quot; and reported.

Image format: the file type of the stills and its options.

The two check boxes are off by default.</source>
        <translation>Расположение: папка, в которую сохраняются снимки; выберите её кнопкой «Обзор».

Имя файла: до трёх частей, соединённых в заданном вами порядке: поле штрихкода или QR-кода, поле букв и цифр и поле имени с трёхзначным начальным номером. Порядок 0 исключает часть; значения от 1 до 3 делают её первой, второй или третьей частью. Начальный номер снова становится 001, когда меняется содержимое имени. Части автоматически соединяются символом «_». Специальные символы, недопустимые в имени файла, заменяются на «_», о чём выводится сообщение.

Формат изображения: тип файла снимков и его параметры.

Оба флажка по умолчанию сняты.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Открыть папку</translation>
    </message>
</context>
<context>
    <name>PrefStorageIndividualOptionsUi</name>
    <message>
        <source>File Save Settings</source>
        <translation>Настройки сохранения файлов</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>File Name (Prefix + 3-digit number)</source>
        <translation>Имя файла (префикс + трёхзначный номер)</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>Порядок:</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Штрихкод</translation>
    </message>
    <message>
        <source>Letters | Numbers</source>
        <translation>Буквы | Цифры</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Start Number:</source>
        <translation>Начальный номер:</translation>
    </message>
    <message>
        <source>Image Format</source>
        <translation>Формат изображения</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокое</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкое</translation>
    </message>
    <message>
        <source>Show this dialog after capture</source>
        <translation>Показывать это окно после съёмки</translation>
    </message>
    <message>
        <source>Create new target folder from file name</source>
        <translation>Создавать новую целевую папку по имени файла</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>The previous settings could not be restored; the changes made in the preferences stay in force.
%1</source>
        <translation>Не удалось восстановить прежние настройки; изменения, внесённые в настройках, остаются в силе.
%1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Image count must be greater than 1!</source>
        <translation>Число снимков должно быть больше 1!</translation>
    </message>
    <message>
        <source>Duration must be greater than 0!</source>
        <translation>Длительность должна быть больше 0!</translation>
    </message>
    <message>
        <source>Duration must not exceed 24h!</source>
        <translation>Длительность не должна превышать 24 ч!</translation>
    </message>
    <message>
        <source>Interval must be greater than expTime!</source>
        <translation>Интервал должен быть больше времени экспозиции!</translation>
    </message>
    <message>
        <source>Duration too low or ImageCount too high!</source>
        <translation>Слишком малая длительность или слишком большое число снимков!</translation>
    </message>
    <message>
        <source>Duration too low or Interval too high!</source>
        <translation>Слишком малая длительность или слишком большой интервал!</translation>
    </message>
    <message>
        <source>Frame %1</source>
        <translation>Кадр %1</translation>
    </message>
</context>
<context>
    <name>StyleTheme</name>
    <message>
        <source>Theme %1 is invalid: %2 (line %3)</source>
        <translation>Тема %1 недопустима: %2 (строка %3)</translation>
    </message>
    <message>
        <source>Theme %1 is invalid: %2</source>
        <translation>Тема %1 недопустима: %2</translation>
    </message>
    <message>
        <source>document type declarations and entities are not allowed</source>
        <translation>объявления типа документа и сущности не допускаются</translation>
    </message>
    <message>
        <source>the root element must be &lt;theme&gt;</source>
        <translation>корневым элементом должен быть &lt;theme&gt;</translation>
    </message>
    <message>
        <source>unexpected element &lt;%1&gt;</source>
        <translation>неожиданный элемент &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the colour name &quot;%1&quot; is not an identifier</source>
        <translation>имя цвета «%1» не является идентификатором</translation>
    </message>
    <message>
        <source>the colour &quot;%1&quot; is defined twice</source>
        <translation>цвет «%1» определён дважды</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of &quot;%2&quot; is not a colour</source>
        <translation>«%1» для «%2» не является цветом</translation>
    </message>
    <message>
        <source>more than %1 colours</source>
        <translation>больше %1 цветов</translation>
    </message>
    <message>
        <source>it defines no colours</source>
        <translation>в ней не определено ни одного цвета</translation>
    </message>
</context>
<context>
    <name>TaAbruptEnd</name>
    <message>
        <source>%1: the display ended, and the program with it.</source>
        <translation>%1: экран перестал работать, а вместе с ним и программа.</translation>
    </message>
</context>
<context>
    <name>TaAppMenuBar</name>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>Режим презентации</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Перекрестие</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Update Check</source>
        <translation>Проверка обновлений</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Веб-сайт</translation>
    </message>
    <message>
        <source>Log File</source>
        <translation>Файл журнала</translation>
    </message>
    <message>
        <source>Show hidden dialogs</source>
        <translation>Показать скрытые диалоги</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Service Mode</source>
        <translation>Сервисный режим</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Local camera</source>
        <translation>Локальная камера</translation>
    </message>
    <message>
        <source>Storage Options</source>
        <translation>Параметры сохранения</translation>
    </message>
    <message>
        <source>Device Configuration</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Строка состояния</translation>
    </message>
    <message>
        <source>Elements of Style</source>
        <translation>Элементы оформления</translation>
    </message>
    <message>
        <source>Additional Services</source>
        <translation>Дополнительные сервисы</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>To activate/deactivate service mode, restart the application!</source>
        <translation>Чтобы включить или выключить сервисный режим, перезапустите приложение!</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>Licenses ...</source>
        <translation>Лицензии ...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Error: License file not found in installation location.</source>
        <translation>Ошибка: файл лицензии не найден в папке установки.</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Лицензии</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Last Session</source>
        <translation>Последний сеанс</translation>
    </message>
    <message>
        <source>User Profiles</source>
        <translation>Профили пользователей</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>User Profile: </source>
        <translation>Профиль пользователя: </translation>
    </message>
    <message>
        <source>Profile name settings</source>
        <translation>Имя профиля</translation>
    </message>
    <message>
        <source>New profile name:</source>
        <translation>Имя нового профиля:</translation>
    </message>
    <message>
        <source>Password for protected profile?</source>
        <translation>Пароль защищённого профиля?</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete profile because of wrong password!</source>
        <translation>Не удалось удалить профиль: неверный пароль!</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete profile!</source>
        <translation>Не удалось удалить профиль!</translation>
    </message>
    <message>
        <source>Cannot save %1: files of this type cannot be written.</source>
        <translation>Невозможно сохранить %1: файлы этого типа не поддерживают запись.</translation>
    </message>
    <message>
        <source>The last %1 session was not properely closed. Do you want to use settings from the last succesful session? If &apos;No&apos; is selected, then the session will use the recent settings.</source>
        <translation>Последний сеанс %1 не был закрыт корректно. Использовать настройки последнего успешного сеанса? Если выбрать «Нет», в сеансе будут использованы последние настройки.</translation>
    </message>
    <message>
        <source>Overwriting settings</source>
        <translation>Перезапись настроек</translation>
    </message>
    <message>
        <source>Current settings wil be overwritten by values from the chosen profile!
If you want to preserve them, then press &apos;Cancel&apos;
and store in a new profile.</source>
        <translation>Текущие настройки будут перезаписаны значениями из выбранного профиля!
Чтобы сохранить их, нажмите «Отмена»
и сохраните их в новом профиле.</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Перезаписать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Please enter a name for the profile.</source>
        <translation>Введите имя профиля.</translation>
    </message>
    <message>
        <source>A profile name cannot hold &quot;/&quot; or &quot;\&quot;.</source>
        <translation>Имя профиля не может содержать «/» или «\».</translation>
    </message>
    <message>
        <source>A profile name cannot start with a dot or hold &quot;..&quot;.</source>
        <translation>Имя профиля не может начинаться с точки или содержать «..».</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; belongs to the settings of this session; please choose another name.</source>
        <translation>Имя «%1» принадлежит настройкам этого сеанса; выберите другое имя.</translation>
    </message>
    <message>
        <source>Couldn&apos;t overwrite protected profile!</source>
        <translation>Не удалось перезаписать защищённый профиль!</translation>
    </message>
    <message>
        <source>Password for profile?</source>
        <translation>Пароль профиля?</translation>
    </message>
    <message>
        <source>A profile password may hold only letters, digits and signs of the Latin-1 character set. The profile was not stored.</source>
        <translation>Пароль профиля может содержать только буквы, цифры и знаки набора символов Latin-1. Профиль не сохранён.</translation>
    </message>
</context>
<context>
    <name>TaCameraHandler</name>
    <message>
        <source>High video quality is activated. Video frame rate may decrease if not enough hardware resources!</source>
        <translation>Включено высокое качество видео. При нехватке аппаратных ресурсов частота кадров может снизиться!</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Не в сети</translation>
    </message>
    <message>
        <source>LensChange</source>
        <translation>Смена объектива</translation>
    </message>
    <message>
        <source>Have you changed the lens? If so, make sure the proper objective calibration is selected.</source>
        <translation>Вы сменили объектив? Если да, убедитесь, что выбрана правильная калибровка объектива.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Make sure, that the correct calibration has been selected.
Proceed?</source>
        <translation>Убедитесь, что выбрана правильная калибровка.
Продолжить?</translation>
    </message>
    <message>
        <source>TimeLapse</source>
        <translation>Интервальная съёмка</translation>
    </message>
    <message>
        <source>Calibration will be used.
</source>
        <translation>Будет использована эта калибровка.
</translation>
    </message>
    <message>
        <source>You have set the calibration to: %1.
</source>
        <translation>Установлена калибровка: %1.
</translation>
    </message>
    <message>
        <source>Single shot</source>
        <translation>Одиночный снимок</translation>
    </message>
    <message>
        <source>Take picture failed</source>
        <translation>Не удалось сделать снимок</translation>
    </message>
    <message>
        <source>Take picture failed. Try it again!</source>
        <translation>Не удалось сделать снимок. Повторите попытку!</translation>
    </message>
    <message>
        <source>Take picture failed. Cannot read image.</source>
        <translation>Не удалось сделать снимок. Невозможно прочитать изображение.</translation>
    </message>
    <message>
        <source>Image format unsupported. Cannot decode image.</source>
        <translation>Формат изображения не поддерживается. Невозможно декодировать изображение.</translation>
    </message>
    <message>
        <source>Decode failed</source>
        <translation>Ошибка декодирования</translation>
    </message>
    <message>
        <source>Take picture failed. Cannot write image.</source>
        <translation>Не удалось сделать снимок. Невозможно записать изображение.</translation>
    </message>
    <message>
        <source>Starting Timelapse failed</source>
        <translation>Не удалось запустить интервальную съёмку</translation>
    </message>
    <message>
        <source>Starting Timelapse not possible because AutoSave is not activated!</source>
        <translation>Запуск интервальной съёмки невозможен: автосохранение не включено!</translation>
    </message>
    <message>
        <source>The camera was switched off.</source>
        <translation>Камера была выключена.</translation>
    </message>
    <message>
        <source>The connection to the camera server was lost.</source>
        <translation>Соединение с сервером камеры потеряно.</translation>
    </message>
    <message>
        <source>The camera was lost.</source>
        <translation>Камера больше недоступна.</translation>
    </message>
    <message>
        <source>Take picture failed. The camera did not take the still.</source>
        <translation>Не удалось сделать снимок. Камера не сделала снимок.</translation>
    </message>
    <message>
        <source>Take picture failed. The camera did not take the still:
%1</source>
        <translation>Не удалось сделать снимок. Камера не сделала снимок:
%1</translation>
    </message>
    <message>
        <source>Time-lapse ended</source>
        <translation>Интервальная съёмка завершена</translation>
    </message>
    <message>
        <source>The time-lapse series has ended before its first still. %1</source>
        <translation>Интервальная съёмка завершилась до первого снимка. %1</translation>
    </message>
    <message>
        <source>The time-lapse series has ended. %1
Stills kept: %2 of %3 in %4</source>
        <translation>Интервальная съёмка завершилась. %1
Сохранено снимков: %2 из %3 в %4</translation>
    </message>
    <message>
        <source>%1 (%2 of %3 stills taken)</source>
        <translation>%1 (сделано снимков: %2 из %3)</translation>
    </message>
    <message>
        <source>Capture not started</source>
        <translation>Съёмка не начата</translation>
    </message>
    <message>
        <source>The stage did not report that it stands within %1&#xa0;s of the move its entry sent it, so nothing was captured.</source>
        <translation>Столик не сообщил об остановке в течение %1&#xa0;с после перемещения, заданного его полем; ничего не снято.</translation>
    </message>
    <message>
        <source>Stage moving</source>
        <translation>Столик в пути</translation>
    </message>
</context>
<context>
    <name>TaDataFolderCheck</name>
    <message>
        <source>The data folder %1 cannot be written: %2</source>
        <translation>Невозможно записать в папку данных %1: %2</translation>
    </message>
</context>
<context>
    <name>TaDeviceConfigurationPage</name>
    <message>
        <source>Select the camera to use. Its device set is activated and live video starts.</source>
        <translation>Выберите камеру. Активируется её набор устройств и запускается живое видео.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Camera selection</source>
        <translation>Выбор камеры</translation>
    </message>
    <message>
        <source>Select the camera to use.</source>
        <translation>Выберите камеру.</translation>
    </message>
    <message>
        <source>Device Configuration</source>
        <translation>Устройства</translation>
    </message>
</context>
<context>
    <name>TaDeviceEntry</name>
    <message>
        <source>%1 is outside the range %2 to %3 and was not taken.</source>
        <translation>%1 вне диапазона от %2 до %3 и не принято.</translation>
    </message>
    <message>
        <source>Type a number from %1 to %2.</source>
        <translation>Введите число от %1 до %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number and was not taken. Type one from %2 to %3.</source>
        <translation>«%1» не является целым числом и не принято. Введите число от %2 до %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number with at most %2 decimals and was not taken. Type one from %3 to %4.</source>
        <translation>«%1» не является числом не более чем с %2 знаками после запятой и не принято. Введите число от %3 до %4.</translation>
    </message>
    <message>
        <source>%1 was not taken.</source>
        <translation>%1 не принято.</translation>
    </message>
    <message>
        <source>This field&apos;s decimal sign is &quot;%1&quot;.</source>
        <translation>Десятичный разделитель этого поля — «%1».</translation>
    </message>
</context>
<context>
    <name>TaDeviceSetManager</name>
    <message>
        <source>Camera &quot;%1&quot; is not connected. It becomes active as soon as it is found.</source>
        <translation>Камера «%1» не подключена. Она станет активной, как только будет найдена.</translation>
    </message>
    <message>
        <source>Cannot start live video</source>
        <translation>Невозможно запустить живое видео</translation>
    </message>
    <message>
        <source>Cannot stop live video</source>
        <translation>Невозможно остановить живое видео</translation>
    </message>
    <message>
        <source>The camera did not start the still</source>
        <translation>Камера не начала снимок</translation>
    </message>
    <message>
        <source>The camera did not start the slow-motion recording</source>
        <translation>Камера не начала запись замедленного видео</translation>
    </message>
    <message>
        <source>The camera did not start the recording</source>
        <translation>Камера не начала запись</translation>
    </message>
</context>
<context>
    <name>TaEndOfRun</name>
    <message>
        <source>%1 ends: the signal %2 asked it to.</source>
        <translation>%1 завершается: этого потребовал сигнал %2.</translation>
    </message>
    <message>
        <source>%1 closes.</source>
        <translation>%1 закрывается.</translation>
    </message>
    <message>
        <source>Finished and kept: %1.</source>
        <translation>Завершено и сохранено: %1.</translation>
    </message>
    <message>
        <source>Not finished: %1.</source>
        <translation>Не завершено: %1.</translation>
    </message>
    <message>
        <source>Time-lapse series cut short: %1.</source>
        <translation>Прерванная интервальная съёмка: %1.</translation>
    </message>
    <message>
        <source>The program does not wait for what was not finished.</source>
        <translation>Программа не ждёт того, что не было завершено.</translation>
    </message>
    <message>
        <source>The close did not end within %1&#xa0;s: the program ends without it.</source>
        <translation>Закрытие не завершилось за %1&#xa0;с: программа завершается без него.</translation>
    </message>
    <message>
        <source>The settings of this session could not be stored (%1), nor kept for the next start: they are lost.</source>
        <translation>Не удалось сохранить настройки этого сеанса (%1) и оставить их для следующего запуска: они потеряны.</translation>
    </message>
    <message>
        <source>The settings of this session could not be stored (%1). They stay in %2, which the next start offers.</source>
        <translation>Не удалось сохранить настройки этого сеанса (%1). Они остаются в %2; следующий запуск предложит их.</translation>
    </message>
    <message>
        <source>The settings of this session could not be stored.</source>
        <translation>Не удалось сохранить настройки этого сеанса.</translation>
    </message>
    <message>
        <source>The settings of this session stay in %1, which the next start offers.</source>
        <translation>Настройки этого сеанса остаются в %1; следующий запуск предложит их.</translation>
    </message>
</context>
<context>
    <name>TaFileDialogTexts</name>
    <message numerus="yes">
        <source>%n&#xa0;byte(s)</source>
        <comment>size of a file in Qt&apos;s file dialog</comment>
        <translation>
            <numerusform>%n&#xa0;байт</numerusform>
            <numerusform>%n&#xa0;байта</numerusform>
            <numerusform>%n&#xa0;байт</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TaGsManipPointer</name>
    <message>
        <source>Change objects</source>
        <translation>Изменить объекты</translation>
    </message>
    <message>
        <source>Delete objects</source>
        <translation>Удалить объекты</translation>
    </message>
</context>
<context>
    <name>TaGuiChBoxDialog</name>
    <message>
        <source>Don&apos;t display again</source>
        <translation>Больше не показывать</translation>
    </message>
</context>
<context>
    <name>TaGuiCustomStatBox</name>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Description: the text stored with the next image</source>
        <translation>Описание: текст, сохраняемый со следующим изображением</translation>
    </message>
</context>
<context>
    <name>TaGuiHeaderWindow</name>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Lens (objective): </source>
        <translation>Объектив: </translation>
    </message>
</context>
<context>
    <name>TaGuiHeaderWindowUi</name>
    <message>
        <source>Magnifier/Selection/Hand Tool</source>
        <translation>Лупа/Выделение/Рука</translation>
    </message>
    <message>
        <source>Rec/Live</source>
        <translation>Запись/Живое изобр.</translation>
    </message>
    <message>
        <source>Fit to screen/1:1</source>
        <translation>По размеру экрана/1:1</translation>
    </message>
    <message>
        <source>Live (fps)</source>
        <translation>Живое изобр. (кадр/с)</translation>
    </message>
    <message>
        <source>Current framerate can be hardware limited!</source>
        <translation>Частота кадров может быть ограничена оборудованием!</translation>
    </message>
    <message>
        <source>Current framerate can be hardware limited! set framerate limit in Preferences-&gt;Device configuration to lower the CPU usage.</source>
        <translation>Частота кадров может быть ограничена оборудованием! Чтобы снизить загрузку ЦП, задайте предел частоты кадров в «Настройки-&gt;Устройства».</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Не в сети</translation>
    </message>
</context>
<context>
    <name>TaGuiMainWindow</name>
    <message>
        <source>Quit Application</source>
        <translation>Выход из приложения</translation>
    </message>
    <message>
        <source>Recording is in progress. Are you sure you want to quit the application?. 
All unsaved data will be lost</source>
        <translation>Идёт запись. Вы действительно хотите выйти из приложения? 
Все несохранённые данные будут потеряны</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the application? 
All existing measurements and annotations will be lost</source>
        <translation>Вы действительно хотите выйти из приложения? 
Все измерения и аннотации будут потеряны</translation>
    </message>
    <message>
        <source>Loading language translations...</source>
        <translation>Загрузка языковых переводов...</translation>
    </message>
    <message>
        <source>Creating graphics...</source>
        <translation>Создание графики...</translation>
    </message>
    <message>
        <source>Loading plugins...</source>
        <translation>Загрузка плагинов...</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Верхний колонтитул</translation>
    </message>
    <message>
        <source>Initializing cameras and devices...</source>
        <translation>Инициализация камер и устройств...</translation>
    </message>
    <message>
        <source>Finalizing...</source>
        <translation>Завершение...</translation>
    </message>
</context>
<context>
    <name>TaGuiSloMoVideo</name>
    <message>
        <source>Slow motion video</source>
        <translation>Замедл. видео</translation>
    </message>
</context>
<context>
    <name>TaGuiSloMoVideoUi</name>
    <message>
        <source>Resolution</source>
        <translation>Разреш.</translation>
    </message>
    <message>
        <source>Rec. time</source>
        <translation>Время записи</translation>
    </message>
    <message>
        <source>Slowdown</source>
        <translation>Замедление</translation>
    </message>
    <message>
        <source>Max duration time to record</source>
        <translation>Макс. длительность записи</translation>
    </message>
    <message>
        <source>Specify the maximum duration in seconds for slow motion recording.</source>
        <translation>Укажите максимальную длительность замедленной записи в секундах.</translation>
    </message>
    <message>
        <source>Recorded video slowdown ratio</source>
        <translation>Коэффициент замедления записанного видео</translation>
    </message>
    <message>
        <source>Slowdown ratio of the recorded video compared to the camera input. This is an alternative to record Fps. Both values are related.</source>
        <translation>Коэффициент замедления записанного видео относительно входного сигнала камеры. Это альтернатива заданию частоты кадров записи; обе величины взаимосвязаны.</translation>
    </message>
    <message>
        <source>s</source>
        <translation>&#xa0;с</translation>
    </message>
</context>
<context>
    <name>TaGuiSnapshotUi</name>
    <message>
        <source>If checked, recorded image will be taken quickly from the live view stream instead of making camera shot.</source>
        <translation>Если отмечено, снимок быстро берётся из потока живого изображения, а не делается отдельной съёмкой камеры.</translation>
    </message>
    <message>
        <source>Fast Snap</source>
        <translation>Быстр. кадр</translation>
    </message>
    <message>
        <source>Fast record on/off</source>
        <translation>Быстрая запись вкл./выкл.</translation>
    </message>
</context>
<context>
    <name>TaGuiStatusBar</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>1&#xa0;px = %1&#xa0;µm</source>
        <translation>1&#xa0;px = %1&#xa0;µm</translation>
    </message>
    <message>
        <source>Not calibrated</source>
        <translation>Не откалибровано</translation>
    </message>
</context>
<context>
    <name>TaGuiTimeLapseUi</name>
    <message>
        <source>Image Count</source>
        <translation>Число снимков</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Ост. время</translation>
    </message>
    <message>
        <source>Image Left</source>
        <translation>Ост. кадры</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разреш.</translation>
    </message>
    <message>
        <source>h</source>
        <translation>ч</translation>
    </message>
    <message>
        <source>m</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>s</source>
        <translation>с</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>мс</translation>
    </message>
</context>
<context>
    <name>TaGuiTitleBarStripUi</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>PELMORA ORVANTA</source>
        <translation>PELMORA ORVANTA</translation>
    </message>
</context>
<context>
    <name>TaGuiToolBarUi</name>
    <message>
        <source>Open / Collapse Toolbar</source>
        <translation>Развернуть / свернуть панель инструментов</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
</context>
<context>
    <name>TaGuiVideoUi</name>
    <message>
        <source>Time:</source>
        <translation>Время:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Разреш.:</translation>
    </message>
</context>
<context>
    <name>TaGuiViewTitleUi</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
</context>
<context>
    <name>TaProfileStore</name>
    <message>
        <source>Cannot read settings profile: %1. The current settings stay in force.</source>
        <translation>Не удалось прочитать профиль настроек: %1. Текущие настройки остаются в силе.</translation>
    </message>
    <message>
        <source>Cannot read settings profile: %1. This session uses the default settings and does not replace the stored ones.</source>
        <translation>Не удалось прочитать профиль настроек: %1. В этом сеансе используются настройки по умолчанию; сохранённые настройки не заменяются.</translation>
    </message>
    <message>
        <source>Cannot create profile file: %1 (%2)</source>
        <translation>Не удалось создать файл профиля: %1 (%2)</translation>
    </message>
    <message>
        <source>The refused profile is kept as %1.</source>
        <translation>Отклонённый профиль сохранён как %1.</translation>
    </message>
</context>
<context>
    <name>TaRefusalText</name>
    <message>
        <source>%1 %2</source>
        <comment>a sentence that refuses, then the sentence of its reason: joined as the language writes two sentences one after the other</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>TaSecPanelGsView</name>
    <message>
        <source>The workspace area. Use for images view and manipulation.</source>
        <translation>Рабочая область. Служит для просмотра и обработки изображений.</translation>
    </message>
</context>
<context>
    <name>TaSecPanelManipMain</name>
    <message>
        <source>The file does not exist.</source>
        <translation>Файл не существует.</translation>
    </message>
    <message>
        <source>Only image files can be shown here: %1.</source>
        <translation>Здесь можно показывать только файлы изображений: %1.</translation>
    </message>
    <message>
        <source>The file is on another computer (%1): only files of this computer are shown here.</source>
        <translation>Файл находится на другом компьютере (%1): здесь показываются только файлы этого компьютера.</translation>
    </message>
</context>
<context>
    <name>TaSingleInstanceGuard</name>
    <message>
        <source>Cannot create the data folder %1: %2</source>
        <translation>Не удалось создать папку данных %1: %2</translation>
    </message>
    <message>
        <source>Cannot lock the data folder %1 (%2), nor the file %3 in it (%4)</source>
        <translation>Не удалось заблокировать ни папку данных %1 (%2), ни файл %3 в ней (%4)</translation>
    </message>
</context>
<context>
    <name>TaSnapshotMediaSaver</name>
    <message>
        <source>Created by: %1 %2 ver. %3</source>
        <translation>Создано: %1 %2 вер. %3</translation>
    </message>
    <message>
        <source>The program closed before the still was named; it is saved as %1</source>
        <translation>Программа закрылась до того, как снимку было присвоено имя; он сохранён как %1</translation>
    </message>
    <message>
        <source>File save error: %1</source>
        <translation>Ошибка сохранения файла: %1</translation>
    </message>
    <message>
        <source>Image save error: %1</source>
        <translation>Ошибка сохранения изображения: %1</translation>
    </message>
    <message>
        <source>Freetype conversion returned null image</source>
        <translation>Преобразование Freetype вернуло пустое изображение</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Image format not supported</source>
        <translation>Формат изображения не поддерживается</translation>
    </message>
    <message>
        <source>Invalid file name: %1</source>
        <translation>Недопустимое имя файла: %1</translation>
    </message>
    <message>
        <source>File already exist</source>
        <translation>Файл уже существует</translation>
    </message>
    <message>
        <source>File %1 already exist</source>
        <translation>Файл %1 уже существует</translation>
    </message>
    <message>
        <source>Do you want to override existing file?</source>
        <translation>Перезаписать существующий файл?</translation>
    </message>
    <message>
        <source>Current kernel image returned empty proxy</source>
        <translation>Текущее изображение ядра вернуло пустой прокси</translation>
    </message>
    <message>
        <source>Current kernel image completed empty proxy image</source>
        <translation>Текущее изображение ядра завершило пустое прокси-изображение</translation>
    </message>
    <message>
        <source>Timeout reached while trying to push image into the save queue</source>
        <translation>Истекло время ожидания при помещении изображения в очередь сохранения</translation>
    </message>
    <message>
        <source>the stills being saved</source>
        <translation>сохраняемые снимки</translation>
    </message>
    <message>
        <source>Not finished: %1.</source>
        <translation>Не завершено: %1.</translation>
    </message>
</context>
<context>
    <name>TaSnapshotMode</name>
    <message>
        <source>Still</source>
        <translation>Снимок</translation>
    </message>
</context>
<context>
    <name>TaSplitViewHandler</name>
    <message>
        <source>Split image view</source>
        <translation>Разделённый просмотр изображений</translation>
    </message>
    <message>
        <source>Cannot compose the exported image: %1</source>
        <translation>Невозможно составить экспортируемое изображение: %1</translation>
    </message>
    <message>
        <source>%1 is not shown.</source>
        <translation>Файл %1 не показан.</translation>
    </message>
</context>
<context>
    <name>TaStillBurnIn</name>
    <message>
        <source>Burn measurements into the still</source>
        <translation>Впечатать измерения в снимок</translation>
    </message>
</context>
<context>
    <name>TaStillsUnderWay</name>
    <message>
        <source>%1 (not begun in %2&#xa0;s)</source>
        <translation>%1 (не начато за %2&#xa0;с)</translation>
    </message>
    <message>
        <source>%1 (not finished in %2&#xa0;s; %3&#xa0;MB of it were written)</source>
        <translation>%1 (не дописано за %2&#xa0;с; записано %3&#xa0;МБ)</translation>
    </message>
</context>
<context>
    <name>TaStyleChoice</name>
    <message>
        <source>No theme of the style %1 can be read, so the tool buttons are drawn without their pictures. The theme &quot;%2&quot; was refused: %3</source>
        <translation>Ни одну тему стиля %1 не удаётся прочитать, поэтому кнопки инструментов отображаются без изображений. Тема «%2» отклонена: %3</translation>
    </message>
    <message>
        <source>The styles folder %1 doesn&apos;t exist or contains no styles</source>
        <translation>Папка стилей %1 не существует или не содержит стилей</translation>
    </message>
    <message>
        <source>The &apos;themes&apos; folder for the selected style: %1 doesn&apos;t exist or contains no themes</source>
        <translation>Папка «themes» выбранного стиля %1 не существует или не содержит тем</translation>
    </message>
</context>
<context>
    <name>TaToolBase</name>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Fold / unfold</source>
        <translation>Свернуть / развернуть</translation>
    </message>
</context>
<context>
    <name>TaVideoRecording</name>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже существует.
Заменить?</translation>
    </message>
    <message>
        <source>Cannot record</source>
        <translation>Запись невозможна</translation>
    </message>
    <message>
        <source>Recording not possible or selected compressor incompatible with camera media.</source>
        <translation>Запись невозможна или выбранный компрессор несовместим с медиаформатом камеры.</translation>
    </message>
    <message>
        <source>The recording has ended. %1
The video recorded until then is kept in %2</source>
        <translation>Запись завершилась. %1
Видео, записанное до этого момента, сохранено в %2</translation>
    </message>
    <message>
        <source>The recording has ended. %1
No video file was kept.</source>
        <translation>Запись завершилась. %1
Файл видео не сохранён.</translation>
    </message>
    <message>
        <source>Recording ended</source>
        <translation>Запись завершена</translation>
    </message>
    <message>
        <source>The recording has ended: %1.
The video recorded until then is kept in %2</source>
        <translation>Запись завершилась: %1.
Видео, записанное до этого момента, сохранено в %2</translation>
    </message>
    <message>
        <source>The recording has ended: %1.
No video file was kept.</source>
        <translation>Запись завершилась: %1.
Файл видео не сохранён.</translation>
    </message>
    <message>
        <source>Recording cannot be started:
%1</source>
        <translation>Невозможно начать запись:
%1</translation>
    </message>
</context>
<context>
    <name>TaZuGsView</name>
    <message>
        <source>The workspace area. Use for images view and manipulation.</source>
        <translation>Рабочая область. Служит для просмотра и обработки изображений.</translation>
    </message>
</context>
<context>
    <name>TimeLapseMode</name>
    <message>
        <source>Timelapse</source>
        <translation>Интерваль­ная съёмка</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
</context>
<context>
    <name>VideoMode</name>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
</context>
<context>
    <name>ZuFileError</name>
    <message>
        <source>access is denied</source>
        <translation>доступ запрещён</translation>
    </message>
    <message>
        <source>the file or folder does not exist</source>
        <translation>файл или папка не существует</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>часть пути не является папкой</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>дисковая квота исчерпана</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>файл слишком велик</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>диск доступен только для чтения</translation>
    </message>
    <message>
        <source>the disk reports an input/output error</source>
        <translation>диск сообщает об ошибке ввода-вывода</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>имя слишком длинное</translation>
    </message>
    <message>
        <source>the path holds too many symbolic links</source>
        <translation>путь содержит слишком много символических ссылок</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>открыто слишком много файлов</translation>
    </message>
    <message>
        <source>the file is in use</source>
        <translation>файл используется</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>недостаточно памяти</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>файл не удаётся прочитать</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Не удалось прочитать %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 — это файл, а не папка</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <translation>Не удалось создать папку %1: %2</translation>
    </message>
    <message>
        <source>the writing was broken off</source>
        <translation>запись прервана</translation>
    </message>
    <message>
        <source>the disk does not allow this name or operation</source>
        <translation>диск не допускает такое имя или такую операцию</translation>
    </message>
    <message>
        <source>the disk does not support this operation</source>
        <translation>диск не поддерживает эту операцию</translation>
    </message>
    <message>
        <source>no locks are available on the disk</source>
        <translation>на диске нет доступных блокировок</translation>
    </message>
    <message>
        <source>the network disk no longer knows the file</source>
        <translation>сетевой диск больше не знает этот файл</translation>
    </message>
    <message>
        <source>the disk did not answer in time</source>
        <translation>диск не ответил вовремя</translation>
    </message>
    <message>
        <source>the device is not available</source>
        <translation>устройство недоступно</translation>
    </message>
    <message>
        <source>the system reports: %1 (error %2)</source>
        <translation>система сообщает: %1 (ошибка %2)</translation>
    </message>
    <message>
        <source>the disk does not support locks</source>
        <translation>диск не поддерживает блокировки</translation>
    </message>
</context>
<context>
    <name>ZuGsManipLine</name>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
    </message>
</context>
<context>
    <name>ZuGsManipRect</name>
    <message>
        <source>Rectangle</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Периметр</translation>
    </message>
</context>
<context>
    <name>ZuImage</name>
    <message>
        <source>Image size %1 x %2 is outside 0 to %3&#xa0;pixels per side</source>
        <translation>Размер изображения %1 x %2 выходит за пределы от 0 до %3&#xa0;пикселей на сторону</translation>
    </message>
    <message>
        <source>Image of %1 x %2&#xa0;pixels would need %3&#xa0;bytes, more than the limit of %4</source>
        <translation>Изображению %1 x %2&#xa0;пикселей потребовалось бы байт: %3, больше предела %4</translation>
    </message>
</context>
<context>
    <name>ZuImageFile</name>
    <message>
        <source>the image encoder failed</source>
        <translation>не удалось закодировать изображение</translation>
    </message>
    <message>
        <source>%1 is refused: its pixels come in %2 scans, more than the %3 that a JPEG file may have</source>
        <translation>Файл %1 отклонён: его пиксели записаны в проходах числом %2, а в файле JPEG их может быть не больше %3</translation>
    </message>
    <message>
        <source>%1 is refused: its pixels lie in %2 strips or tiles, more than the %3 that a TIFF file may have</source>
        <translation>Файл %1 отклонён: его пиксели лежат в полосах или фрагментах числом %2, а в файле TIFF их может быть не больше %3</translation>
    </message>
    <message>
        <source>%1 is malformed: its first directory starts within its header</source>
        <translation>Файл %1 повреждён: его первый каталог начинается внутри заголовка</translation>
    </message>
    <message>
        <source>%1 is malformed: a size of its image lies within its first directory</source>
        <translation>Файл %1 повреждён: размер его изображения лежит внутри первого каталога</translation>
    </message>
    <message>
        <source>Unsupported sample type %1 in image file</source>
        <translation>Неподдерживаемый тип отсчётов %1 в файле изображения</translation>
    </message>
    <message>
        <source>its %1 x %2&#xa0;pixels (%3&#xa0;pixels) exceed the %4&#xa0;pixels an image file may have</source>
        <translation>его размер %1 x %2 (всего пикселей: %3) превышает допустимое для файла изображения число пикселей: %4</translation>
    </message>
    <message>
        <source>Cannot convert a %1-bit image</source>
        <translation>Не удаётся преобразовать %1-битное изображение</translation>
    </message>
    <message>
        <source>%1 is refused: the metadata to be passed over lies in more than %2 places apart</source>
        <translation>Файл %1 отклонён: пропускаемые метаданные лежат более чем в %2 отдельных местах</translation>
    </message>
    <message>
        <source>%1 is refused: %2</source>
        <translation>Файл %1 отклонён: %2</translation>
    </message>
    <message>
        <source>%1 is malformed or truncated</source>
        <translation>Файл %1 повреждён или обрезан</translation>
    </message>
    <message>
        <source>%1 is not an image file of a known format</source>
        <translation>Файл %1 не является файлом изображения известного формата</translation>
    </message>
    <message>
        <source>The format of %1 (%2) cannot be read</source>
        <translation>Формат файла %1 (%2) не может быть прочитан</translation>
    </message>
    <message>
        <source>its %1 x %2&#xa0;pixels take %3&#xa0;bytes, more than the %4&#xa0;bytes an image file may take</source>
        <translation>его пиксели (%1 x %2) занимают %3&#xa0;байт, больше допустимых для файла изображения %4&#xa0;байт</translation>
    </message>
    <message>
        <source>reading its %1 x %2&#xa0;pixels takes %3&#xa0;bytes of memory at once, more than the %4&#xa0;bytes a read of an image file may take</source>
        <translation>чтение его пикселей (%1 x %2) занимает сразу %3&#xa0;байт памяти, больше допустимых для чтения файла изображения %4&#xa0;байт</translation>
    </message>
    <message numerus="yes">
        <source>%1 is refused: its compressed pixels inflate to more than the %2&#xa0;byte(s) that its rows need</source>
        <translation>
            <numerusform>Файл %1 отклонён: его сжатые пиксели распаковываются больше чем в %2&#xa0;байт, нужный его строкам</numerusform>
            <numerusform>Файл %1 отклонён: его сжатые пиксели распаковываются больше чем в %2&#xa0;байта, нужных его строкам</numerusform>
            <numerusform>Файл %1 отклонён: его сжатые пиксели распаковываются больше чем в %2&#xa0;байт, нужных его строкам</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is refused: its coded pixels take more than the %2&#xa0;byte(s) that an image of its size can need</source>
        <translation>
            <numerusform>Файл %1 отклонён: его закодированные пиксели занимают больше чем %2&#xa0;байт, который может понадобиться изображению его размера</numerusform>
            <numerusform>Файл %1 отклонён: его закодированные пиксели занимают больше чем %2&#xa0;байта, которые могут понадобиться изображению его размера</numerusform>
            <numerusform>Файл %1 отклонён: его закодированные пиксели занимают больше чем %2&#xa0;байт, которые могут понадобиться изображению его размера</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is refused: besides its pixels it holds more than the %2&#xa0;byte(s) that an image file may hold besides them</source>
        <translation>
            <numerusform>Файл %1 отклонён: помимо пикселей он содержит больше чем %2&#xa0;байт, который файл изображения может содержать помимо них</numerusform>
            <numerusform>Файл %1 отклонён: помимо пикселей он содержит больше чем %2&#xa0;байта, которые файл изображения может содержать помимо них</numerusform>
            <numerusform>Файл %1 отклонён: помимо пикселей он содержит больше чем %2&#xa0;байт, которые файл изображения может содержать помимо них</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is malformed: the type of one of its chunks is not four letters</source>
        <translation>Файл %1 повреждён: тип одного из его блоков не состоит из четырёх букв</translation>
    </message>
    <message>
        <source>%1 is a BMP compressed in a way this program does not read</source>
        <translation>Файл %1 — это BMP, сжатый способом, который эта программа не читает</translation>
    </message>
    <message>
        <source>%1 is a BMP of %2 bits per pixel, which this program does not read</source>
        <translation>Файл %1 — это BMP с %2 битами на пиксель, который эта программа не читает</translation>
    </message>
    <message>
        <source>%1 is malformed: its compressed pixels run beyond the rows of its image</source>
        <translation>Файл %1 повреждён: его сжатые пиксели выходят за строки его изображения</translation>
    </message>
</context>
<context>
    <name>ZuKernelCommand</name>
    <message>
        <source>Create object</source>
        <translation>создание объекта</translation>
    </message>
    <message>
        <source>Change object</source>
        <translation>изменение объекта</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>удаление объекта</translation>
    </message>
</context>
<context>
    <name>ZuKernelServices</name>
    <message>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
</context>
<context>
    <name>ZuOutsideImageFile</name>
    <message>
        <source>its decoder answered beyond the image it declared</source>
        <translation>его декодер ответил сверх объявленного изображения</translation>
    </message>
    <message>
        <source>%1 is refused: %2</source>
        <translation>Файл %1 отклонён: %2</translation>
    </message>
    <message>
        <source>it took more processor time than an image of its size needs</source>
        <translation>он занял больше процессорного времени, чем нужно изображению его размера</translation>
    </message>
    <message>
        <source>its decoder ended abnormally</source>
        <translation>его декодер завершился аварийно</translation>
    </message>
    <message>
        <source>it took more memory than an image of its size needs</source>
        <translation>он занял больше памяти, чем нужно изображению его размера</translation>
    </message>
    <message>
        <source>%1 cannot be read: the image decoder %2 cannot be started</source>
        <translation>Не удаётся прочитать файл %1: не удаётся запустить декодер изображений %2</translation>
    </message>
    <message>
        <source>Reading %1 was cancelled</source>
        <translation>Чтение файла %1 отменено</translation>
    </message>
    <message>
        <source>its read made no progress for %1&#xa0;s</source>
        <translation>его чтение не продвигалось в течение %1&#xa0;с</translation>
    </message>
    <message>
        <source>%1 was not read: its decoder was killed from outside the program (by the operator, or by the system when memory ran short)</source>
        <translation>Файл %1 не прочитан: его декодер был принудительно завершён извне программы (оператором или системой при нехватке памяти)</translation>
    </message>
</context>
<context>
    <name>ZuPendingWrite</name>
    <message>
        <source>%1 (frames lost: %2 of %3)</source>
        <translation>%1 (потеряно кадров: %2 из %3)</translation>
    </message>
    <message>
        <source>%1 (not finished in %2&#xa0;s)</source>
        <translation>%1 (не дописано за %2&#xa0;с)</translation>
    </message>
</context>
<context>
    <name>ZuProfileSettings</name>
    <message>
        <source>%1 is refused: it holds %2</source>
        <translation>Файл %1 отклонён: он содержит %2</translation>
    </message>
    <message>
        <source>the control byte 0x%1 at offset %2</source>
        <translation>содержит управляющий байт 0x%1 в позиции %2</translation>
    </message>
    <message>
        <source>no line of the form &quot;[group]&quot; or &quot;key=value&quot;</source>
        <translation>не содержит ни одной строки вида «[group]» или «key=value»</translation>
    </message>
    <message>
        <source>%1 is not a settings profile (an INI file): it holds %2</source>
        <translation>Файл %1 не является профилем настроек (INI-файлом): %2</translation>
    </message>
    <message>
        <source>%1 is not a settings profile (an INI file)</source>
        <translation>Файл %1 не является профилем настроек (INI-файлом)</translation>
    </message>
    <message>
        <source>Cannot write a scratch copy of %1</source>
        <translation>Не удалось записать рабочую копию %1</translation>
    </message>
    <message>
        <source>Cannot write settings profile %1: the written file is incomplete (is the disk full?)</source>
        <translation>Не удалось записать профиль настроек %1: записанный файл неполон (возможно, диск заполнен?)</translation>
    </message>
    <message numerus="yes">
        <source>%1 holds more than %2&#xa0;byte(s)</source>
        <translation>
            <numerusform>Файл %1 содержит более %2&#xa0;байта</numerusform>
            <numerusform>Файл %1 содержит более %2&#xa0;байт</numerusform>
            <numerusform>Файл %1 содержит более %2&#xa0;байт</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZuXmlReader</name>
    <message>
        <source>XML text</source>
        <translation>Текст XML</translation>
    </message>
    <message>
        <source>%1 is refused: too deeply nested document (elements nested deeper than %2 levels, line %3)</source>
        <translation>%1 отклонён: документ со слишком глубокой вложенностью (элементы вложены глубже %2 уровней, строка %3)</translation>
    </message>
    <message>
        <source>%1 is refused: it holds a document type declaration</source>
        <translation>%1 отклонён: содержит объявление типа документа</translation>
    </message>
    <message>
        <source>more than %1 elements, comments and processing instructions</source>
        <translation>больше %1 элементов, комментариев и инструкций обработки</translation>
    </message>
    <message>
        <source>an element with more than %1 attributes</source>
        <translation>элемент с более чем %1 атрибутами</translation>
    </message>
    <message>
        <source>an element whose attributes&apos; names take more than %1 character comparisons to tell apart</source>
        <translation>элемент, для различения имён атрибутов которого нужно более %1 сравнений символов</translation>
    </message>
    <message>
        <source>attributes whose names take more than %1 character comparisons in all to tell apart</source>
        <translation>атрибуты, для различения имён которых нужно всего более %1 сравнений символов</translation>
    </message>
    <message>
        <source>more than %1 attributes</source>
        <translation>больше %1 атрибутов</translation>
    </message>
    <message>
        <source>%1 is refused: too wide document (%2, line %3)</source>
        <translation>%1 отклонён: слишком обширный документ (%2, строка %3)</translation>
    </message>
    <message>
        <source>&quot;%1...&quot; (a name of %2 characters)</source>
        <translation>«%1...» (имя длиной %2 символов)</translation>
    </message>
    <message>
        <source>%1 is refused: it declares the encoding %2 (XML is read in UTF-8, US-ASCII or ISO-8859-1, or in UTF-16 with a byte-order mark, and only in the encoding its bytes are written in)</source>
        <translation>%1 отклонён: в нём объявлена кодировка %2 (XML читается в UTF-8, US-ASCII или ISO-8859-1 либо в UTF-16 с меткой порядка байтов, и только в той кодировке, в которой записаны его байты)</translation>
    </message>
    <message>
        <source>bytes that are not valid %1</source>
        <translation>байты, не являющиеся допустимым %1</translation>
    </message>
    <message>
        <source>%1 is not well-formed XML (line %2, column %3): %4</source>
        <translation>%1 не является правильно построенным XML (строка %2, столбец %3): %4</translation>
    </message>
</context>
<context>
    <name>appLogCallback</name>
    <message>
        <source>Info</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Предупреждение!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Ошибка!</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source> application is already running!!!</source>
        <translation> уже работает!!!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Ошибка!</translation>
    </message>
    <message>
        <source>Creating main window...</source>
        <translation>Создание главного окна...</translation>
    </message>
    <message>
        <source>%1 does not start: it cannot make sure that no other %1 uses its data folder at the same time.
%2.</source>
        <translation>%1 не запускается: невозможно убедиться, что никакой другой %1 не использует его папку данных в то же время.
%2.</translation>
    </message>
    <message>
        <source>%1.
The program runs, but the settings of this session cannot be stored and nothing can be logged.</source>
        <translation>%1.
Программа работает, но настройки этого сеанса не могут быть сохранены, и ничего не может быть записано в журнал.</translation>
    </message>
    <message>
        <source>%1 does not start: it cannot reach the display %2.</source>
        <translation>%1 не запускается: невозможно подключиться к дисплею %2.</translation>
    </message>
    <message>
        <source>%1 does not start: no display is named to show its window on (DISPLAY is not set).</source>
        <translation>%1 не запускается: не указан дисплей для показа его окна (DISPLAY не задан).</translation>
    </message>
</context>
</TS>
