<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>CommandLine</name>
    <message>
        <source>Открыть этот файл вместо поиска trans.mdb.</source>
        <translation>Open this file instead of looking for trans.mdb.</translation>
    </message>
    <message>
        <source>файл</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Язык окна и сообщений: ru или en.</source>
        <translation>Language of the window and the messages: ru or en.</translation>
    </message>
    <message>
        <source>язык</source>
        <translation>language</translation>
    </message>
    <message>
        <source>Вывести цвета точек и параметры транзистора, без окна (кириллицей или латиницей: kt3107b).</source>
        <translation>Print the dot colours and the parameters of a transistor, without a window (in Cyrillic or Latin: kt3107b).</translation>
    </message>
    <message>
        <source>обозначение</source>
        <translation>name</translation>
    </message>
    <message>
        <source>Определение советского транзистора в корпусе КТ-26 (TO-92) по цветным точкам.</source>
        <translation>Identifies a Soviet transistor in the KT-26 (TO-92) package from its colour dots.</translation>
    </message>
    <message>
        <source>Неизвестный язык «%1»: ru или en.</source>
        <translation>Unknown language “%1”: ru or en.</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>Не удается найти файл %1.</source>
        <translation>Could not find file %1.</translation>
    </message>
    <message>
        <source>Не удается открыть файл %1. Он уже открыт монопольно другим пользователем или нет прав на просмотр его данных.</source>
        <translation>Could not open file %1. It is already opened exclusively by another user, or you need permission to view its data.</translation>
    </message>
    <message>
        <source>Нераспознаваемый формат базы данных %1.</source>
        <translation>Unrecognized database format %1.</translation>
    </message>
    <message>
        <source>Не удается открыть базу данных %1. Возможно, файл поврежден.</source>
        <translation>Could not open database %1. The file may be damaged.</translation>
    </message>
    <message>
        <source>Не удается найти входную таблицу или запрос %1. Убедитесь, что объект существует и его имя введено без ошибок.</source>
        <translation>Could not find the input table or query %1. Make sure it exists and that its name is spelled correctly.</translation>
    </message>
    <message>
        <source>Элемент не найден в этой коллекции.</source>
        <translation>Item not found in this collection.</translation>
    </message>
    <message>
        <source>Нет текущей записи.</source>
        <translation>No current record.</translation>
    </message>
    <message>
        <source>Недопустимый аргумент.</source>
        <translation>Invalid argument.</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Поле</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Искали</source>
        <translation>Looked in</translation>
    </message>
</context>
<context>
    <name>FindByName</name>
    <message>
        <source>Обозначение по цвету точек. Ctrl+F или F3 — найти транзистор по обозначению</source>
        <translation>The name by the colours of the dots. Ctrl+F or F3 — find a transistor by its name</translation>
    </message>
</context>
<context>
    <name>FindPopup</name>
    <message>
        <source>Поиск транзистора по обозначению</source>
        <translation>Find a transistor by its name</translation>
    </message>
    <message>
        <source>КТ3107Б или kt3107b</source>
        <translation>KT3107B or kt3107b</translation>
    </message>
    <message>
        <source>Обозначение транзистора</source>
        <translation>Transistor name</translation>
    </message>
    <message>
        <source>Подходящие обозначения</source>
        <translation>Matching names</translation>
    </message>
    <message>
        <source>Такого обозначения нет в цветовой маркировке КТ-26</source>
        <translation>No KT-26 colour marking gives this name</translation>
    </message>
    <message>
        <source>Подходит несколько обозначений: выберите одно из списка</source>
        <translation>Several names match: choose one from the list</translation>
    </message>
    <message>
        <source>Enter — показать, Esc — закрыть</source>
        <translation>Enter — show, Esc — close</translation>
    </message>
    <message>
        <source>есть в базе</source>
        <translation>in the database</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>К</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Б</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Э</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Ormis (TO-92)  версия 2.0</source>
        <translation>Ormis (TO-92)  version 2.0</translation>
    </message>
</context>
<context>
    <name>Lines</name>
    <message>
        <source>Стат.коэфф.перед.(мин(типовой)макс.)= </source>
        <translation>DC current gain hFE (min(typ)max)= </translation>
    </message>
    <message>
        <source>Ik_имп=</source>
        <translation>Ic_pulse=</translation>
    </message>
    <message>
        <source>Uke=</source>
        <translation>Uce=</translation>
    </message>
    <message>
        <source>Ik=</source>
        <translation>Ic=</translation>
    </message>
    <message>
        <source>Fгр=</source>
        <translation>fT=</translation>
    </message>
    <message>
        <source>Pрасс=</source>
        <translation>Pdiss=</translation>
    </message>
    <message>
        <source> В</source>
        <translation> V</translation>
    </message>
    <message>
        <source> мА</source>
        <translation> mA</translation>
    </message>
    <message>
        <source> МГц</source>
        <translation> MHz</translation>
    </message>
    <message>
        <source> мВт</source>
        <translation> mW</translation>
    </message>
    <message>
        <source>нет в базе данных</source>
        <translation>not in the database</translation>
    </message>
</context>
<context>
    <name>Marking</name>
    <message>
        <source>коричневый</source>
        <translation>brown</translation>
    </message>
    <message>
        <source>тёмн.коричневый</source>
        <translation>dark brown</translation>
    </message>
    <message>
        <source>красный</source>
        <translation>red</translation>
    </message>
    <message>
        <source>бежевый</source>
        <translation>beige</translation>
    </message>
    <message>
        <source>синий</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>серый</source>
        <translation>grey</translation>
    </message>
    <message>
        <source>жёлтый</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>зелёный</source>
        <translation>green</translation>
    </message>
    <message>
        <source>тёмн.зелёный</source>
        <translation>dark green</translation>
    </message>
    <message>
        <source>розовый</source>
        <translation>pink</translation>
    </message>
    <message>
        <source>белый</source>
        <translation>white</translation>
    </message>
    <message>
        <source>голубой</source>
        <translation>light blue</translation>
    </message>
    <message>
        <source>оранжевый</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>бордовый</source>
        <translation>claret</translation>
    </message>
    <message>
        <source>электрик</source>
        <translation>electric blue</translation>
    </message>
    <message>
        <source>салатовый</source>
        <translation>lime green</translation>
    </message>
    <message>
        <source>бирюзовый</source>
        <translation>turquoise</translation>
    </message>
    <message>
        <source>серебряный</source>
        <translation>silver</translation>
    </message>
    <message>
        <source>табачный</source>
        <translation>tobacco</translation>
    </message>
    <message>
        <source>светл.табачный</source>
        <translation>light tobacco</translation>
    </message>
    <message>
        <source>январь</source>
        <translation>January</translation>
    </message>
    <message>
        <source>февраль</source>
        <translation>February</translation>
    </message>
    <message>
        <source>март</source>
        <translation>March</translation>
    </message>
    <message>
        <source>апрель</source>
        <translation>April</translation>
    </message>
    <message>
        <source>май</source>
        <translation>May</translation>
    </message>
    <message>
        <source>июнь</source>
        <translation>June</translation>
    </message>
    <message>
        <source>июль</source>
        <translation>July</translation>
    </message>
    <message>
        <source>август</source>
        <translation>August</translation>
    </message>
    <message>
        <source>сентябрь</source>
        <translation>September</translation>
    </message>
    <message>
        <source>октябрь</source>
        <translation>October</translation>
    </message>
    <message>
        <source>ноябрь</source>
        <translation>November</translation>
    </message>
    <message>
        <source>декабрь</source>
        <translation>December</translation>
    </message>
    <message>
        <source>2-точки</source>
        <translation>2 dots</translation>
    </message>
    <message>
        <source>4-точки</source>
        <translation>4 dots</translation>
    </message>
    <message>
        <source>Тип</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Группа</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Месяц</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Год</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Параметры транзистора %1</source>
        <translation>%1 transistor parameters</translation>
    </message>
</context>
<context>
    <name>NameReport</name>
    <message>
        <source>Схема</source>
        <translation>Scheme</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Найти по обозначению (Ctrl+F)</source>
        <translation>Find by name (Ctrl+F)</translation>
    </message>
    <message>
        <source>Обозначения</source>
        <translation>Names</translation>
    </message>
    <message>
        <source>Загрузка…</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>Этот браузер не выполняет WebAssembly или JavaScript, а без них страница не работает. Откройте её в браузере, где они включены.</source>
        <translation>This browser does not run WebAssembly or JavaScript, and the page cannot work without them. Open it in a browser where they are enabled.</translation>
    </message>
    <message>
        <source>Не удалось загрузить ядро страницы. Обновите страницу.</source>
        <translation>The page&apos;s core could not be loaded. Reload the page.</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Цветовая маркировка советских транзисторов в корпусе КТ-26 (TO-92)</source>
        <translation>The colour marking of Soviet transistors in the KT-26 (TO-92) package</translation>
    </message>
    <message>
        <source>структура неизвестна</source>
        <translation>structure unknown</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>тёмно-коричневый</source>
        <translation>dark brown</translation>
    </message>
    <message>
        <source>тёмно-зелёный</source>
        <translation>dark green</translation>
    </message>
    <message>
        <source>светло-табачный</source>
        <translation>light tobacco</translation>
    </message>
    <message>
        <source>есть в базе</source>
        <translation>in the database</translation>
    </message>
    <message>
        <source>нет в базе данных</source>
        <translation>not in the database</translation>
    </message>
    <message>
        <source>Палитра типа</source>
        <translation>Type palette</translation>
    </message>
    <message>
        <source>Палитра группы</source>
        <translation>Group palette</translation>
    </message>
    <message>
        <source>Палитра месяца</source>
        <translation>Month palette</translation>
    </message>
    <message>
        <source>Палитра года</source>
        <translation>Year palette</translation>
    </message>
    <message>
        <source>Напряжение коллектор-эмиттер</source>
        <translation>Collector-emitter voltage</translation>
    </message>
    <message>
        <source>Импульсный ток коллектора</source>
        <translation>Pulse collector current</translation>
    </message>
    <message>
        <source>Постоянный ток коллектора</source>
        <translation>Continuous collector current</translation>
    </message>
    <message>
        <source>Граничная частота</source>
        <translation>Transition frequency</translation>
    </message>
    <message>
        <source>Рассеиваемая мощность</source>
        <translation>Power dissipation</translation>
    </message>
    <message>
        <source>Статический коэффициент передачи тока</source>
        <translation>DC current gain</translation>
    </message>
    <message>
        <source>нет данных</source>
        <translation>no figure</translation>
    </message>
    <message>
        <source>нет данных в источниках</source>
        <translation>no figure in the sources</translation>
    </message>
    <message>
        <source>вольт</source>
        <translation>volts</translation>
    </message>
    <message>
        <source>миллиампер</source>
        <translation>milliamperes</translation>
    </message>
    <message>
        <source>мегагерц</source>
        <translation>megahertz</translation>
    </message>
    <message>
        <source>милливатт</source>
        <translation>milliwatts</translation>
    </message>
    <message>
        <source>минимум</source>
        <translation>minimum</translation>
    </message>
    <message>
        <source>типовое</source>
        <translation>typical</translation>
    </message>
    <message>
        <source>максимум</source>
        <translation>maximum</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>нет данных в источниках</source>
        <translation>no figure in the sources</translation>
    </message>
    <message>
        <source>Источники: </source>
        <translation>Sources: </translation>
    </message>
    <message>
        <source>Источник: </source>
        <translation>Source: </translation>
    </message>
    <message>
        <source> и др.</source>
        <translation> and others</translation>
    </message>
</context>
</TS>
