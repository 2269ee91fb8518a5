<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>AnswerCopy</name>
    <message>
        <source>Копировать ответ</source>
        <translation>Copy the answer</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
</context>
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
    <message>
        <source>модуль</source>
        <translation>plugin</translation>
    </message>
    <message>
        <source>Модуль оконной системы Qt: xcb, wayland, offscreen…</source>
        <translation>Qt&apos;s window-system plugin: xcb, wayland, offscreen…</translation>
    </message>
    <message>
        <source>папка</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>Где искать модули оконной системы.</source>
        <translation>Where to look for window-system plugins.</translation>
    </message>
    <message>
        <source>тема</source>
        <translation>theme</translation>
    </message>
    <message>
        <source>Тема оформления рабочего стола.</source>
        <translation>The desktop&apos;s platform theme.</translation>
    </message>
    <message>
        <source>Загрузить ещё один модуль Qt.</source>
        <translation>Load one more Qt plugin.</translation>
    </message>
    <message>
        <source>дисплей</source>
        <translation>display</translation>
    </message>
    <message>
        <source>Дисплей X11 вместо $DISPLAY.</source>
        <translation>The X11 display instead of $DISPLAY.</translation>
    </message>
    <message>
        <source>размеры</source>
        <translation>geometry</translation>
    </message>
    <message>
        <source>Размер и место окна, как в X11: 100x100+50+50.</source>
        <translation>The window&apos;s size and place, as X11 writes them: 100x100+50+50.</translation>
    </message>
    <message>
        <source>То же под X11.</source>
        <translation>The same under X11.</translation>
    </message>
    <message>
        <source>заголовок</source>
        <translation>title</translation>
    </message>
    <message>
        <source>Заголовок окна.</source>
        <translation>The window&apos;s title.</translation>
    </message>
    <message>
        <source>значок</source>
        <translation>icon</translation>
    </message>
    <message>
        <source>Значок окна.</source>
        <translation>The window&apos;s icon.</translation>
    </message>
    <message>
        <source>стиль</source>
        <translation>style</translation>
    </message>
    <message>
        <source>Стиль элементов окна: fusion, windows…</source>
        <translation>The widget style: fusion, windows…</translation>
    </message>
    <message>
        <source>Таблица стилей Qt.</source>
        <translation>A Qt style sheet.</translation>
    </message>
    <message>
        <source>сеанс</source>
        <translation>session</translation>
    </message>
    <message>
        <source>Восстановить сеанс рабочего стола.</source>
        <translation>Restore a desktop session.</translation>
    </message>
    <message>
        <source>Расположить окно справа налево (для отладки).</source>
        <translation>Lay the window out right to left (for debugging).</translation>
    </message>
    <message>
        <source>Синхронный обмен с X11 (для отладки).</source>
        <translation>Talk to X11 synchronously (for debugging).</translation>
    </message>
    <message>
        <source>Не захватывать мышь и клавиатуру (для отладки).</source>
        <translation>Never grab the mouse or the keyboard (for debugging).</translation>
    </message>
    <message>
        <source>Сообщить при выходе, сколько элементов окна осталось.</source>
        <translation>Report at exit how many widgets were left.</translation>
    </message>
    <message>
        <source>порт</source>
        <translation>port</translation>
    </message>
    <message>
        <source>Отладчик QML/JS (порт:1234[,block]).</source>
        <translation>The QML/JS debugger (port:1234[,block]).</translation>
    </message>
    <message>
        <source>Неизвестный параметр «%1».</source>
        <translation>Unknown option “%1”.</translation>
    </message>
    <message>
        <source>Параметру «%1» нужно значение.</source>
        <translation>The option “%1” needs a value.</translation>
    </message>
    <message>
        <source>Неверная командная строка: %1</source>
        <translation>Wrong command line: %1</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1».</source>
        <translation>Unexpected argument “%1”.</translation>
    </message>
    <message>
        <source>Использование: ormis [параметры]</source>
        <translation>Usage: ormis [options]</translation>
    </message>
    <message>
        <source>Параметры:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>Показать эту справку.</source>
        <translation>Show this help.</translation>
    </message>
    <message>
        <source>Показать справку вместе с параметрами окна из Qt.</source>
        <translation>Show this help with Qt&apos;s window options too.</translation>
    </message>
    <message>
        <source>Показать версию.</source>
        <translation>Show the version.</translation>
    </message>
    <message>
        <source>Параметры окна из Qt (с одним дефисом или с двумя):</source>
        <translation>Qt&apos;s window options (with one dash or two):</translation>
    </message>
    <message>
        <source>Параметры перечисляет ormis --help.</source>
        <translation>ormis --help lists the options.</translation>
    </message>
    <message>
        <source>Окну нужен дисплей, но подключиться к нему не удалось (DISPLAY, WAYLAND_DISPLAY). Без дисплея работают --name, --help и --version.</source>
        <translation>The window needs a display, and none could be reached (DISPLAY, WAYLAND_DISPLAY). --name, --help and --version work without one.</translation>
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
        <source>Не удается открыть файл %1: не файл, а папка.</source>
        <translation>Could not open file %1: it is not a file but a folder.</translation>
    </message>
    <message>
        <source>Не удается открыть файл %1: не файл, а именованный канал.</source>
        <translation>Could not open file %1: it is not a file but a named pipe.</translation>
    </message>
    <message>
        <source>Не удается открыть файл %1: не файл, а устройство.</source>
        <translation>Could not open file %1: it is not a file but a device.</translation>
    </message>
    <message>
        <source>Не удается открыть файл %1: не файл, а сокет.</source>
        <translation>Could not open file %1: it is not a file but a socket.</translation>
    </message>
    <message>
        <source>Не удается открыть файл %1: цикл символьных ссылок.</source>
        <translation>Could not open file %1: a loop of symbolic links.</translation>
    </message>
    <message>
        <source>Не удается открыть файл %1: путь слишком длинный.</source>
        <translation>Could not open file %1: the path is too long.</translation>
    </message>
    <message>
        <source>База данных %1 повреждена: в таблице %2 прочитано записей %3, а её описание (страница %4) называет %5.</source>
        <translation>Database %1 is damaged: %3 records were read in table %2, while its definition (page %4) records %5.</translation>
    </message>
    <message>
        <source>папка, пропущена</source>
        <translation>a folder, passed over</translation>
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
    <name>HelpWindow</name>
    <message>
        <source>Как читать точки</source>
        <translation>How to read the dots</translation>
    </message>
    <message>
        <source>Две точки («2-точки»): круглая точка на корпусе даёт тип, овальная на скруглённой верхушке — букву группы. Четыре точки («4-точки», кнопка переключает схемы): слева вверху тип, справа вверху группа, слева внизу месяц, справа внизу год выпуска.</source>
        <translation>Two dots (“2 dots”): the round dot on the body gives the type, the oval dot on the rounded top the group letter. Four dots (“4 dots”, the button switches schemes): upper left the type, upper right the group, lower left the month, lower right the year of manufacture.</translation>
    </message>
    <message>
        <source>Нажмите на точку: откроется её палитра. Подсказка цвета говорит, что он значит; щелчок выбирает его. Esc или нажатие вне палитры закрывает её без выбора. Под корпусом — обозначение (и дата), справа — параметры из базы и структура транзистора (n-p-n или p-n-p).</source>
        <translation>Press a dot: its palette opens. A colour&apos;s tooltip tells what it means there; a click chooses it. Esc or a press outside the palette closes it without a choice. Under the package stands the name (and the date), on the right the parameters from the database and the transistor&apos;s structure (n-p-n or p-n-p).</translation>
    </message>
    <message>
        <source>Клавиши</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>&lt;ul&gt;&lt;li&gt;Tab, Shift+Tab — точки, кнопка схемы, строки параметров;&lt;/li&gt;&lt;li&gt;Пробел или Enter на точке — открыть палитру, на цвете — выбрать его, на кнопке — сменить схему;&lt;/li&gt;&lt;li&gt;стрелки — по палитре, Home и End — к первому и последнему цвету, Esc — закрыть палитру;&lt;/li&gt;&lt;li&gt;Ctrl+F или F3 — поиск по обозначению;&lt;/li&gt;&lt;li&gt;Ctrl+C — копировать весь ответ;&lt;/li&gt;&lt;li&gt;F1 — эта справка.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;ul&gt;&lt;li&gt;Tab, Shift+Tab — the dots, the scheme button, the parameter lines;&lt;/li&gt;&lt;li&gt;Space or Enter on a dot opens its palette, on a colour chooses it, on the button switches the scheme;&lt;/li&gt;&lt;li&gt;the arrows move through the palette, Home and End go to its first and last colour, Esc closes it;&lt;/li&gt;&lt;li&gt;Ctrl+F or F3 — find by name;&lt;/li&gt;&lt;li&gt;Ctrl+C — copy the whole answer;&lt;/li&gt;&lt;li&gt;F1 — this help.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Поиск по обозначению</source>
        <translation>Find by name</translation>
    </message>
    <message>
        <source>Ctrl+F или F3 открывает поле над строкой обозначения. Наберите обозначение кириллицей или латиницей (kt3107b); список предлагает подходящие, сначала те, что есть в базе. Enter берёт набранное, стрелка вниз ведёт в список; окно ставит точки в цвета этого транзистора. Esc закрывает поле.</source>
        <translation>Ctrl+F or F3 opens a field above the name under the package. Type a name in Latin (kt3107b) or Cyrillic; the list offers the names it begins, those in the database first. Enter takes the name typed, Down goes into the list; the window then sets the dots to that transistor&apos;s colours. Esc closes the field.</translation>
    </message>
    <message>
        <source>Определение советского транзистора в корпусе КТ-26 (TO-92) по цветным точкам.</source>
        <translation>Identifies a Soviet transistor in the KT-26 (TO-92) package from its colour dots.</translation>
    </message>
    <message>
        <source>Откуда данные</source>
        <translation>Where the data come from</translation>
    </message>
    <message>
        <source>Цветовой код — по таблицам маркировки КТ-26. Параметры взяты из справочных листов и справочников, опубликованных в сети; у каждой записи свои источники, их показывает подсказка заголовка. Пустая строка значит, что источники этой величины не дают.</source>
        <translation>The colour code follows the KT-26 marking tables. The parameters are taken from datasheets and handbooks published on the web; each record names its own sources, which the heading&apos;s tooltip shows. An empty line means the sources give no figure for it.</translation>
    </message>
    <message>
        <source>База данных: %1</source>
        <translation>Database: %1</translation>
    </message>
    <message>
        <source>Лицензия</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Свободная программа под лицензией MIT: её можно использовать, изменять и распространять при сохранении уведомления об авторских правах. Без каких-либо гарантий.</source>
        <translation>Free software under the MIT licence: you may use, change and pass it on, keeping the copyright notice. Without any warranty.</translation>
    </message>
    <message>
        <source>Справка Ormis</source>
        <translation>Ormis help</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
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
    <message>
        <source>файл повреждён</source>
        <translation>the file is damaged</translation>
    </message>
    <message>
        <source>записей прочитано: </source>
        <translation>records read: </translation>
    </message>
    <message>
        <source>записей по описанию таблицы: </source>
        <translation>records the table definition counts: </translation>
    </message>
    <message>
        <source>структура </source>
        <translation>structure </translation>
    </message>
    <message>
        <source>структура неизвестна</source>
        <translation>structure unknown</translation>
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
        <source>Ошибка ядра: %1. Ядро перезапущено.</source>
        <translation>Core error: %1. The core was restarted.</translation>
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
        <source>файл повреждён</source>
        <translation>the file is damaged</translation>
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
    <message>
        <source>группа</source>
        <translation>group</translation>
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
<context>
    <name>WindowGuide</name>
    <message>
        <source>Нажмите, чтобы выбрать цвет.</source>
        <translation>Press to choose its colour.</translation>
    </message>
    <message>
        <source>Схема из четырёх точек: тип, группа, месяц и год. Нажмите, чтобы перейти к двум точкам.</source>
        <translation>The four-dot scheme: type, group, month and year. Press to go to two dots.</translation>
    </message>
    <message>
        <source>Схема из двух точек: тип и группа. Нажмите, чтобы перейти к четырём точкам.</source>
        <translation>The two-dot scheme: type and group. Press to go to four dots.</translation>
    </message>
    <message>
        <source>Ctrl+F или F3 — поиск по обозначению, Ctrl+C — копировать ответ, F1 — справка.</source>
        <translation>Ctrl+F or F3 finds a name, Ctrl+C copies the answer, F1 opens the help.</translation>
    </message>
    <message>
        <source>%1 из %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Схема: %1</source>
        <translation>Scheme: %1</translation>
    </message>
</context>
</TS>
