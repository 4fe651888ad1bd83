<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>TaCalibSelDialogUi</name>
    <message>
        <source>Calibration successful</source>
        <translation>Калибровка выполнена</translation>
    </message>
    <message>
        <source>Stage calibration finished.
Redefine calibration for the selected objective?</source>
        <translation>Калибровка столика завершена.
Переопределить калибровку для выбранного объектива?</translation>
    </message>
</context>
<context>
    <name>TaGuiIllumination</name>
    <message>
        <source>Illumination</source>
        <translation>Освещение</translation>
    </message>
    <message>
        <source>LED%1</source>
        <translation>LED%1</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Warm white</source>
        <translation>Тёплый белый</translation>
    </message>
</context>
<context>
    <name>TaGuiXYZStage</name>
    <message>
        <source>XYZ Stage</source>
        <translation>XYZ-столик</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>Иниц.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>В исх.</translation>
    </message>
    <message>
        <source>Calibration failed</source>
        <translation>Ошибка калибровки</translation>
    </message>
    <message>
        <source>Couldn&apos;t set calibration</source>
        <translation>Не удалось задать калибровку</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Device activation failed.</source>
        <translation>Не удалось активировать устройство.</translation>
    </message>
    <message>
        <source>The stage refused the move: %1</source>
        <translation>Столик отклонил перемещение: %1</translation>
    </message>
    <message>
        <source>The stage did not report the end of its move within %1&#xa0;s.</source>
        <translation>Столик не сообщил о завершении перемещения в течение %1&#xa0;с.</translation>
    </message>
    <message>
        <source>The camera showed no live image of the stage at rest within %1&#xa0;s.</source>
        <translation>Камера не показала живое изображение неподвижного столика в течение %1&#xa0;с.</translation>
    </message>
    <message>
        <source>The XY stage is switched off or no longer connected.</source>
        <translation>XY-столик выключен или больше не подключён.</translation>
    </message>
    <message>
        <source>The camera gave no live image to take the pattern from.</source>
        <translation>Камера не дала живого изображения, из которого можно взять шаблон.</translation>
    </message>
    <message>
        <source>The pattern could not be taken from the middle of the live image of %1&#xa0;pixels.</source>
        <translation>Не удалось взять шаблон из середины живого изображения размером %1&#xa0;пикселей.</translation>
    </message>
    <message>
        <source>After the stage&apos;s move of %1 the live image moved by only %2&#xa0;pixels; at least %3&#xa0;pixels are needed.</source>
        <translation>После перемещения столика на %1 живое изображение сдвинулось только на %2&#xa0;пикс.; нужно не менее %3&#xa0;пикс.</translation>
    </message>
    <message>
        <source>After the stage&apos;s move of %1 the pattern&apos;s search area leaves the live image of %2&#xa0;pixels.</source>
        <translation>После перемещения столика на %1 область поиска шаблона выходит за пределы живого изображения размером %2&#xa0;пикселей.</translation>
    </message>
    <message>
        <source>After the stage&apos;s move of %1 the pattern was not found in the live image (match %2, at least %3 is needed). The specimen may show too little structure or be out of focus.</source>
        <translation>После перемещения столика на %1 шаблон не найден в живом изображении (совпадение %2, нужно не менее %3). Возможно, у препарата слишком мало структуры или он не в фокусе.</translation>
    </message>
    <message>
        <source>The stage did not tell where it stood before its move of %1.</source>
        <translation>Столик не сообщил, где он находился перед перемещением на %1.</translation>
    </message>
    <message>
        <source>The stage stands at %1&#xa0;=&#xa0;%2&#xa0;µm. The calibration would move it to %3&#xa0;µm, beyond the end of its travel at %4&#xa0;µm. Move the stage at least %5&#xa0;µm away from that end and calibrate again.</source>
        <translation>Столик находится в положении %1&#xa0;=&#xa0;%2&#xa0;µm. Калибровка переместила бы его в %3&#xa0;µm, за конец его хода при %4&#xa0;µm. Отведите столик от этого конца не менее чем на %5&#xa0;µm и повторите калибровку.</translation>
    </message>
    <message>
        <source>The stage stands at X&#xa0;=&#xa0;%1&#xa0;µm, Y&#xa0;=&#xa0;%2&#xa0;µm. The calibration would move it to X&#xa0;=&#xa0;%3&#xa0;µm and Y&#xa0;=&#xa0;%4&#xa0;µm, beyond the ends of its travel at X&#xa0;=&#xa0;%5&#xa0;µm and Y&#xa0;=&#xa0;%6&#xa0;µm. Move the stage at least %7&#xa0;µm away from the end in X and at least %8&#xa0;µm away from the end in Y and calibrate again.</source>
        <translation>Столик находится в положении X&#xa0;=&#xa0;%1&#xa0;µm, Y&#xa0;=&#xa0;%2&#xa0;µm. Калибровка переместила бы его в X&#xa0;=&#xa0;%3&#xa0;µm и Y&#xa0;=&#xa0;%4&#xa0;µm, за концы его хода при X&#xa0;=&#xa0;%5&#xa0;µm и Y&#xa0;=&#xa0;%6&#xa0;µm. Отведите столик от конца по X не менее чем на %7&#xa0;µm и от конца по Y не менее чем на %8&#xa0;µm и повторите калибровку.</translation>
    </message>
    <message>
        <source>The stage&apos;s move of %1 was broken off at X&#xa0;=&#xa0;%2&#xa0;µm, Y&#xa0;=&#xa0;%3&#xa0;µm.</source>
        <translation>Перемещение столика на %1 прервано в положении X&#xa0;=&#xa0;%2&#xa0;µm, Y&#xa0;=&#xa0;%3&#xa0;µm.</translation>
    </message>
    <message>
        <source>The stage&apos;s move of %1 covered %2&#xa0;µm and ended at X&#xa0;=&#xa0;%3&#xa0;µm, Y&#xa0;=&#xa0;%4&#xa0;µm.</source>
        <translation>Перемещение столика на %1 прошло %2&#xa0;µm и закончилось в положении X&#xa0;=&#xa0;%3&#xa0;µm, Y&#xa0;=&#xa0;%4&#xa0;µm.</translation>
    </message>
    <message>
        <source>The stage moves at the speed its slider is set to. Bring the slider back to its middle, then calibrate again.</source>
        <translation>Столик движется со скоростью, заданной его ползунком. Верните ползунок в середину, затем повторите калибровку.</translation>
    </message>
    <message>
        <source>Before the stage&apos;s move of %1 the pattern could not be taken from the live image of %2&#xa0;pixels.</source>
        <translation>Перед перемещением столика на %1 не удалось взять шаблон из живого изображения размером %2&#xa0;пикселей.</translation>
    </message>
    <message>
        <source>The stage&apos;s moves of %1 and %2 moved the live image by %3 and %4&#xa0;pixels; a stage that stands when it says so and moves as it reports gives two shifts within %5&#xa0;pixels of each other.</source>
        <translation>Перемещения столика на %1 и на %2 сдвинули живое изображение на %3 и %4&#xa0;пикс.; столик, который стоит, когда сообщает об этом, и движется так, как сообщает, даёт два сдвига, различающиеся не более чем на %5&#xa0;пикс.</translation>
    </message>
    <message>
        <source>The live image still moved %1&#xa0;s after the stage had reported that it stood.</source>
        <translation>Живое изображение ещё двигалось через %1&#xa0;с после того, как столик сообщил об остановке.</translation>
    </message>
    <message>
        <source>The calibration is moving the stage. Try again once it has ended.</source>
        <translation>Калибровка перемещает столик. Повторите попытку, когда она завершится.</translation>
    </message>
    <message>
        <source>The stage moves at the speed set with its slider. Stop it, then try again.</source>
        <translation>Столик движется со скоростью, заданной его ползунком. Остановите его и повторите попытку.</translation>
    </message>
    <message>
        <source>The stage is moving, and not to a target set here. Try again once it stands.</source>
        <translation>Столик движется, но не к цели, заданной здесь. Повторите попытку, когда он остановится.</translation>
    </message>
    <message>
        <source>The Z drive moves at the speed set with its slider. Stop it, then try again.</source>
        <translation>Привод Z движется со скоростью, заданной его ползунком. Остановите его и повторите попытку.</translation>
    </message>
    <message>
        <source>The Z drive is moving, and not to a target set here. Try again once it stands.</source>
        <translation>Привод Z движется, но не к цели, заданной здесь. Повторите попытку, когда он остановится.</translation>
    </message>
    <message>
        <source>The stage did not take the target X&#xa0;=&#xa0;%1&#xa0;µm, Y&#xa0;=&#xa0;%2&#xa0;µm.</source>
        <translation>Столик не принял цель X&#xa0;=&#xa0;%1&#xa0;µm, Y&#xa0;=&#xa0;%2&#xa0;µm.</translation>
    </message>
    <message>
        <source>The Z drive did not take the target %1&#xa0;µm.</source>
        <translation>Привод Z не принял цель %1&#xa0;µm.</translation>
    </message>
    <message>
        <source>The stage is on its way to its reference position (&quot;Home&quot;). Try again once it stands.</source>
        <translation>Столик движется в исходное положение («В исх.»). Повторите попытку, когда он остановится.</translation>
    </message>
    <message>
        <source>The Z drive is on its way to its reference position (&quot;Home&quot;). Try again once it stands.</source>
        <translation>Привод Z движется в исходное положение («В исх.»). Повторите попытку, когда он остановится.</translation>
    </message>
    <message>
        <source>The camera is taking a still or recording a video. Calibrate again once it has finished.</source>
        <translation>Камера делает снимок или записывает видео. Повторите калибровку, когда она закончит.</translation>
    </message>
</context>
<context>
    <name>TaGuiXYZStageUi</name>
    <message>
        <source>XYZ</source>
        <translation>XYZ</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Базов.</translation>
    </message>
    <message>
        <source>Basic mode</source>
        <translation>Базовый режим</translation>
    </message>
    <message>
        <source>Basic control mode.</source>
        <translation>Базовый режим управления.</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Эксперт</translation>
    </message>
    <message>
        <source>Expert mode</source>
        <translation>Экспертный режим</translation>
    </message>
    <message>
        <source>Advanced control mode</source>
        <translation>Расширенный режим управления</translation>
    </message>
    <message>
        <source>XY</source>
        <translation>XY</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>Позиция X</translation>
    </message>
    <message>
        <source>Move in X</source>
        <translation>Перемещение по X</translation>
    </message>
    <message>
        <source>Use to move the stage in X.</source>
        <translation>Перемещает столик по X.</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Позиция Y</translation>
    </message>
    <message>
        <source>Move in Y</source>
        <translation>Перемещение по Y</translation>
    </message>
    <message>
        <source>Use to move the stage in Y.</source>
        <translation>Перемещает столик по Y.</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>В исх.</translation>
    </message>
    <message>
        <source>Reset XY</source>
        <translation>Сброс XY</translation>
    </message>
    <message>
        <source>Activates XY stage and moves to reference position.</source>
        <translation>Активирует XY-столик и перемещает его в исходное положение.</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Калибр.</translation>
    </message>
    <message>
        <source>Create calibration</source>
        <translation>Создать калибровку</translation>
    </message>
    <message>
        <source>Creates new lens calibration using the XY stage.</source>
        <translation>Создаёт новую калибровку объектива с помощью XY-столика.</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Z Position</source>
        <translation>Позиция Z</translation>
    </message>
    <message>
        <source>Move in Z</source>
        <translation>Перемещение по Z</translation>
    </message>
    <message>
        <source>Use to move the stage in Z.</source>
        <translation>Перемещает столик по Z.</translation>
    </message>
    <message>
        <source>Reset Z</source>
        <translation>Сброс Z</translation>
    </message>
    <message>
        <source>Activates Z stage and moves to reference position.</source>
        <translation>Активирует привод Z и перемещает его в исходное положение.</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Go to position 1</source>
        <translation>Перейти к позиции 1</translation>
    </message>
    <message>
        <source>Go to predefined position 1. To define the position, press &apos;S&apos; button and then this button.</source>
        <translation>Перейти к заданной позиции 1. Чтобы задать позицию, нажмите кнопку «S», а затем эту кнопку.</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Go to position 2</source>
        <translation>Перейти к позиции 2</translation>
    </message>
    <message>
        <source>Go to predefined position 2. To define the position, press &apos;S&apos; button and then this button.</source>
        <translation>Перейти к заданной позиции 2. Чтобы задать позицию, нажмите кнопку «S», а затем эту кнопку.</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Go to position 3</source>
        <translation>Перейти к позиции 3</translation>
    </message>
    <message>
        <source>Go to predefined position 3. To define the position, press &apos;S&apos; button and then this button.</source>
        <translation>Перейти к заданной позиции 3. Чтобы задать позицию, нажмите кнопку «S», а затем эту кнопку.</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Go to center position</source>
        <translation>Перейти в центральную позицию</translation>
    </message>
    <message>
        <source>Go to center position of the whole XY stage area. This position is fixed and cannot be adjusted.</source>
        <translation>Перейти в центр всей рабочей области XY-столика. Эта позиция фиксирована и не может быть изменена.</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Store current position as 1, 2, or 3</source>
        <translation>Сохранить текущую позицию как 1, 2 или 3</translation>
    </message>
    <message>
        <source>To store the current position, press the button and then press button 1, 2, or 3.</source>
        <translation>Чтобы сохранить текущую позицию, нажмите эту кнопку, а затем кнопку 1, 2 или 3.</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>X vel.</source>
        <translation>Скор. X</translation>
    </message>
    <message>
        <source>X velocity</source>
        <translation>Скорость по X</translation>
    </message>
    <message>
        <source>X velocity in um/s</source>
        <translation>Скорость по X в µm/s</translation>
    </message>
    <message>
        <source>X pos.</source>
        <translation>Поз. X</translation>
    </message>
    <message>
        <source>Go to X position</source>
        <translation>Перейти к позиции X</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Реверс</translation>
    </message>
    <message>
        <source>Reverse X axis</source>
        <translation>Инвертировать ось X</translation>
    </message>
    <message>
        <source>If checked, X axis values and speed will be reversed.</source>
        <translation>Если отмечено, значения и скорость по оси X инвертируются.</translation>
    </message>
    <message>
        <source>Current X pos.</source>
        <translation>Текущая поз. X</translation>
    </message>
    <message>
        <source>Current X position</source>
        <translation>Текущая позиция X</translation>
    </message>
    <message>
        <source>Y vel.</source>
        <translation>Скор. Y</translation>
    </message>
    <message>
        <source>Y velocity</source>
        <translation>Скорость по Y</translation>
    </message>
    <message>
        <source>Y velocity in um/s</source>
        <translation>Скорость по Y в µm/s</translation>
    </message>
    <message>
        <source>Y pos.</source>
        <translation>Поз. Y</translation>
    </message>
    <message>
        <source>Go to Y position</source>
        <translation>Перейти к позиции Y</translation>
    </message>
    <message>
        <source>Reverse Y axis</source>
        <translation>Инвертировать ось Y</translation>
    </message>
    <message>
        <source>If checked, Y axis values and speed will be reversed.</source>
        <translation>Если отмечено, значения и скорость по оси Y инвертируются.</translation>
    </message>
    <message>
        <source>Current Y pos.</source>
        <translation>Текущая поз. Y</translation>
    </message>
    <message>
        <source>Current Y position</source>
        <translation>Текущая позиция Y</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Stop XY</source>
        <translation>Стоп XY</translation>
    </message>
    <message>
        <source>Stops moving in X and Y</source>
        <translation>Останавливает перемещение по X и Y</translation>
    </message>
    <message>
        <source>Break stop XY</source>
        <translation>Аварийный стоп XY</translation>
    </message>
    <message>
        <source>Immediately stops movement in XY. May cause position error.</source>
        <translation>Немедленно останавливает перемещение по XY. Возможна ошибка позиционирования.</translation>
    </message>
    <message>
        <source>Z vel.</source>
        <translation>Скор. Z</translation>
    </message>
    <message>
        <source>Z velocity</source>
        <translation>Скорость по Z</translation>
    </message>
    <message>
        <source>Z velocity in um/s</source>
        <translation>Скорость по Z в µm/s</translation>
    </message>
    <message>
        <source>Z pos.</source>
        <translation>Поз. Z</translation>
    </message>
    <message>
        <source>Go to Z position</source>
        <translation>Перейти к позиции Z</translation>
    </message>
    <message>
        <source>Current Z pos.</source>
        <translation>Текущая поз. Z</translation>
    </message>
    <message>
        <source>Current Z position</source>
        <translation>Текущая позиция Z</translation>
    </message>
    <message>
        <source>Stop Z</source>
        <translation>Стоп Z</translation>
    </message>
    <message>
        <source>Stops moving in Z</source>
        <translation>Останавливает перемещение по Z</translation>
    </message>
    <message>
        <source>Break stop Z</source>
        <translation>Аварийный стоп Z</translation>
    </message>
    <message>
        <source>Immediately stops movement in Z. May cause position error.</source>
        <translation>Немедленно останавливает перемещение по Z. Возможна ошибка позиционирования.</translation>
    </message>
</context>
</TS>
