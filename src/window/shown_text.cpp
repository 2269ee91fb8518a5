#include "window/shown_text.h"

#include "session/marking_words.h"
#include "window/interface_language.h"

#include <QCoreApplication>

namespace ormis::window {
namespace {

// The words of src/marking: colours, months, the scheme button, the spoken dots' roles.
[[maybe_unused]] constexpr const char* kMarkingWords[] = {
    QT_TRANSLATE_NOOP("Marking", "коричневый"),   QT_TRANSLATE_NOOP("Marking", "тёмн.коричневый"),
    QT_TRANSLATE_NOOP("Marking", "красный"),      QT_TRANSLATE_NOOP("Marking", "бежевый"),
    QT_TRANSLATE_NOOP("Marking", "синий"),        QT_TRANSLATE_NOOP("Marking", "серый"),
    QT_TRANSLATE_NOOP("Marking", "жёлтый"),       QT_TRANSLATE_NOOP("Marking", "зелёный"),
    QT_TRANSLATE_NOOP("Marking", "тёмн.зелёный"), QT_TRANSLATE_NOOP("Marking", "розовый"),
    QT_TRANSLATE_NOOP("Marking", "белый"),        QT_TRANSLATE_NOOP("Marking", "голубой"),
    QT_TRANSLATE_NOOP("Marking", "оранжевый"),    QT_TRANSLATE_NOOP("Marking", "бордовый"),
    QT_TRANSLATE_NOOP("Marking", "электрик"),     QT_TRANSLATE_NOOP("Marking", "салатовый"),
    QT_TRANSLATE_NOOP("Marking", "бирюзовый"),    QT_TRANSLATE_NOOP("Marking", "серебряный"),
    QT_TRANSLATE_NOOP("Marking", "табачный"),     QT_TRANSLATE_NOOP("Marking", "светл.табачный"),
    QT_TRANSLATE_NOOP("Marking", "январь"),       QT_TRANSLATE_NOOP("Marking", "февраль"),
    QT_TRANSLATE_NOOP("Marking", "март"),         QT_TRANSLATE_NOOP("Marking", "апрель"),
    QT_TRANSLATE_NOOP("Marking", "май"),          QT_TRANSLATE_NOOP("Marking", "июнь"),
    QT_TRANSLATE_NOOP("Marking", "июль"),         QT_TRANSLATE_NOOP("Marking", "август"),
    QT_TRANSLATE_NOOP("Marking", "сентябрь"),     QT_TRANSLATE_NOOP("Marking", "октябрь"),
    QT_TRANSLATE_NOOP("Marking", "ноябрь"),       QT_TRANSLATE_NOOP("Marking", "декабрь"),
    QT_TRANSLATE_NOOP("Marking", "2-точки"),      QT_TRANSLATE_NOOP("Marking", "4-точки"),
    QT_TRANSLATE_NOOP("Marking", "Тип"),          QT_TRANSLATE_NOOP("Marking", "Группа"),
    QT_TRANSLATE_NOOP("Marking", "Месяц"),        QT_TRANSLATE_NOOP("Marking", "Год"),
};
// The heading is a phrase around the name, whose order English turns round.
[[maybe_unused]] constexpr char kHeading[] = QT_TRANSLATE_NOOP("Marking", "Параметры транзистора %1");

// The labels and units of the table of quantities (lookup/quantities.h) and the words
// session/record_words.cpp puts around a record, in the contexts it asks for them.
[[maybe_unused]] constexpr const char* kLineLabels[] = {
    QT_TRANSLATE_NOOP("Lines", "Стат.коэфф.перед.(мин(типовой)макс.)= "),
    QT_TRANSLATE_NOOP("Lines", "Ik_имп="),
    QT_TRANSLATE_NOOP("Lines", "Uke="),
    QT_TRANSLATE_NOOP("Lines", "Ik="),
    QT_TRANSLATE_NOOP("Lines", "Fгр="),
    QT_TRANSLATE_NOOP("Lines", "Pрасс="),
    // The labels of a name missed in a table short of the count its definition records.
    QT_TRANSLATE_NOOP("Lines", "записей прочитано: "),
    QT_TRANSLATE_NOOP("Lines", "записей по описанию таблицы: "),
};
[[maybe_unused]] constexpr const char* kLineUnits[] = {
    QT_TRANSLATE_NOOP("Lines", " В"),
    QT_TRANSLATE_NOOP("Lines", " мА"),
    QT_TRANSLATE_NOOP("Lines", " МГц"),
    QT_TRANSLATE_NOOP("Lines", " мВт"),
};
[[maybe_unused]] constexpr const char* kLineWords[] = {QT_TRANSLATE_NOOP("Lines", "нет в базе данных"),
                                                       QT_TRANSLATE_NOOP("Lines", "файл повреждён"),
                                                       QT_TRANSLATE_NOOP("Lines", "структура "),
                                                       QT_TRANSLATE_NOOP("Lines", "структура неизвестна")};

[[maybe_unused]] constexpr const char* kTipWords[] = {
    QT_TRANSLATE_NOOP("Tips", "нет данных в источниках"), QT_TRANSLATE_NOOP("Tips", "Источники: "),
    QT_TRANSLATE_NOOP("Tips", "Источник: "), QT_TRANSLATE_NOOP("Tips", " и др.")};

// The words src/marking and session/record_words.cpp compose for screen readers only.
[[maybe_unused]] constexpr const char* kSpokenWords[] = {
    QT_TRANSLATE_NOOP("Spoken", "тёмно-коричневый"),
    QT_TRANSLATE_NOOP("Spoken", "тёмно-зелёный"),
    QT_TRANSLATE_NOOP("Spoken", "светло-табачный"),
    QT_TRANSLATE_NOOP("Spoken", "есть в базе"),
    QT_TRANSLATE_NOOP("Spoken", "нет в базе данных"),
    QT_TRANSLATE_NOOP("Spoken", "файл повреждён"),
    QT_TRANSLATE_NOOP("Spoken", "Палитра типа"),
    QT_TRANSLATE_NOOP("Spoken", "Палитра группы"),
    QT_TRANSLATE_NOOP("Spoken", "Палитра месяца"),
    QT_TRANSLATE_NOOP("Spoken", "Палитра года"),
    QT_TRANSLATE_NOOP("Spoken", "Напряжение коллектор-эмиттер"),
    QT_TRANSLATE_NOOP("Spoken", "Импульсный ток коллектора"),
    QT_TRANSLATE_NOOP("Spoken", "Постоянный ток коллектора"),
    QT_TRANSLATE_NOOP("Spoken", "Граничная частота"),
    QT_TRANSLATE_NOOP("Spoken", "Рассеиваемая мощность"),
    QT_TRANSLATE_NOOP("Spoken", "Статический коэффициент передачи тока"),
    QT_TRANSLATE_NOOP("Spoken", "нет данных"),
    QT_TRANSLATE_NOOP("Spoken", "нет данных в источниках"),
    QT_TRANSLATE_NOOP("Spoken", "вольт"),
    QT_TRANSLATE_NOOP("Spoken", "миллиампер"),
    QT_TRANSLATE_NOOP("Spoken", "мегагерц"),
    QT_TRANSLATE_NOOP("Spoken", "милливатт"),
    QT_TRANSLATE_NOOP("Spoken", "минимум"),
    QT_TRANSLATE_NOOP("Spoken", "типовое"),
    QT_TRANSLATE_NOOP("Spoken", "максимум"),
};

QString utf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

bool english() { return interfaceLanguage() == Language::English; }

session::MarkingWords words() { return session::MarkingWords(shownWords()); }

}  // namespace

QString shownName(std::string_view name) { return utf8(words().name(name)); }

QString shownWord(std::string_view text) { return utf8(words().marking(text)); }

QString shownSpokenWord(std::string_view text) { return utf8(words().spoken(text)); }

QString shownMarkingLine(const marking::MarkingLine& line) { return utf8(words().markingLine(line)); }

QString shownHeading(const marking::Heading& heading) { return utf8(words().heading(heading)); }

QString shownMeaning(int i) { return utf8(words().meaning(i)); }

QString shownDot(const marking::MarkingState& state, int k) { return utf8(words().dot(state, k)); }

QString shownResult(const std::string& name, marking::Answer answer) { return utf8(words().result(name, answer)); }

std::function<std::string(const char* context, std::string_view word)> shownWords()
{
    if (!english())
        return {};
    return [](const char* context, std::string_view w) {
        return QCoreApplication::translate(context, std::string(w).c_str()).toStdString();
    };
}

}  // namespace ormis::window
