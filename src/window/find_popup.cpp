#include "window/find_popup.h"

#include "toolkit/fonts.h"
#include "window/shown_text.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>

namespace ormis::window {

namespace {

constexpr int kHasRecordRole = Qt::UserRole;
// The name as the marking composes it, whatever letters the row shows it in.
constexpr int kComposedNameRole = Qt::UserRole + 1;
constexpr int kRowsShown = 8;
// The widest name the marking composes, for the popup's width.
constexpr char kWidestName[] = "КТ3102М(К)";

QString utf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Names with a record carry the mark at the row's right end, in the colour of the row's text
// when selected and a quiet green otherwise.
class RecordMarkDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        if (!index.data(kHasRecordRole).toBool())
            return;
        painter->save();
        const bool selected = option.state & QStyle::State_Selected;
        painter->setPen(selected ? option.palette.color(QPalette::HighlightedText) : QColor(0, 110, 40));
        painter->setFont(option.font);
        const int inset = option.fontMetrics.averageCharWidth();
        painter->drawText(option.rect.adjusted(0, 0, -inset, 0), Qt::AlignRight | Qt::AlignVCenter,
                          finderText(kHasRecordMark));
        painter->restore();
    }
};

}  // namespace

QString finderText(const char* text) { return QCoreApplication::translate("FindPopup", text); }

FindPopup::FindPopup(QWidget* window, ChosenHandler chosen)
    : QFrame(window, Qt::Popup), chosen_(std::move(chosen)), field_(new QLineEdit(this)), list_(new QListWidget(this)),
      note_(new QLabel(this))
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setFont(toolkit::designFont(toolkit::kMsSansSerif, 9.75, false));
    setAccessibleName(finderText(QT_TRANSLATE_NOOP("FindPopup", "Поиск транзистора по обозначению")));

    field_->setPlaceholderText(finderText(QT_TRANSLATE_NOOP("FindPopup", "КТ3107Б или kt3107b")));
    field_->setAccessibleName(finderText(QT_TRANSLATE_NOOP("FindPopup", "Обозначение транзистора")));
    list_->setAccessibleName(finderText(QT_TRANSLATE_NOOP("FindPopup", "Подходящие обозначения")));
    list_->setItemDelegate(new RecordMarkDelegate(list_));
    list_->setUniformItemSizes(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    note_->setWordWrap(true);
    // Room for a message of two lines, so the popup keeps its size whatever the note says.
    note_->setMinimumHeight(2 * QFontMetrics(font()).lineSpacing());
    note_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);
    layout->addWidget(field_);
    layout->addWidget(list_);
    layout->addWidget(note_);
    setFocusProxy(field_);

    field_->installEventFilter(this);
    list_->installEventFilter(this);
    connect(field_, &QLineEdit::textChanged, this, [this] { refill(); });
    connect(list_, &QListWidget::itemClicked, this, [this](const QListWidgetItem* item) { take(item); });
}

FindPopup::~FindPopup() = default;

void FindPopup::setCompletion(marking::NameCompletion completion)
{
    completion_ = std::move(completion);
    refill();
}

void FindPopup::popUpUnder(const QRect& anchor)
{
    field_->clear();
    refill();

    const QFontMetrics fm(font());
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list_);
    const int rowWidth = fm.horizontalAdvance(QString::fromUtf8(kWidestName)) +
        fm.horizontalAdvance(finderText(kHasRecordMark)) + 6 * fm.averageCharWidth();
    const int rowHeight = list_->count() > 0 ? list_->sizeHintForRow(0) : fm.height();
    list_->setFixedHeight(kRowsShown * rowHeight + 2 * list_->frameWidth());
    const int width = std::max(anchor.width(), rowWidth + scrollBar + 2 * list_->frameWidth() + 8 + 2 * frameWidth());
    setFixedWidth(width);
    adjustSize();

    QPoint place(anchor.left(), anchor.bottom() + 1);
    if (const QScreen* screen = QGuiApplication::screenAt(anchor.center())) {
        const QRect room = screen->availableGeometry();
        if (place.y() + height() > room.bottom() + 1)
            place.setY(anchor.top() - height());
        place.setX(std::clamp(place.x(), room.left(), std::max(room.left(), room.right() + 1 - width)));
    }
    move(place);
    show();
    field_->setFocus(Qt::PopupFocusReason);
}

void FindPopup::refill()
{
    const QString typed = field_->text();
    list_->clear();
    for (const marking::Offer& offer : completion_.offers(typed.toStdString())) {
        const QString shown = shownMarking(offer.name);
        auto* item = new QListWidgetItem(shown, list_);
        item->setData(kHasRecordRole, offer.hasRecord);
        item->setData(kComposedNameRole, utf8(offer.name));
        // A screen reader reads the mark the eye sees.
        item->setData(Qt::AccessibleTextRole,
                      offer.hasRecord ? shown + QString::fromUtf8(", ") + finderText(kHasRecordMark) : shown);
    }
    if (list_->count() == 0 && !typed.isEmpty())
        showNote(finderText(kNoSuchNameMessage), true);
    else
        showNote(finderText(kFinderKeysHint), false);
}

void FindPopup::takeTyped()
{
    const auto choice = completion_.choose(field_->text().toStdString());
    switch (choice.verdict) {
    case marking::NameCompletion::Verdict::chosen:
        hide();
        chosen_(choice.name);
        break;
    case marking::NameCompletion::Verdict::several: showNote(finderText(kSeveralNamesMessage), true); break;
    case marking::NameCompletion::Verdict::none: showNote(finderText(kNoSuchNameMessage), true); break;
    }
}

void FindPopup::take(const QListWidgetItem* item)
{
    if (!item || !isVisible())
        return;
    const std::string name = item->data(kComposedNameRole).toString().toStdString();
    hide();
    chosen_(name);
}

void FindPopup::showNote(const QString& text, bool isMessage)
{
    note_->setText(text);
    QPalette palette = note_->palette();
    palette.setColor(QPalette::WindowText,
                     isMessage ? QColor(170, 0, 0) : QApplication::palette().color(QPalette::PlaceholderText));
    note_->setPalette(palette);
    // Focus stays in the field, so a screen reader finds the message there.
    field_->setAccessibleDescription(isMessage ? text : QString());
}

bool FindPopup::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QFrame::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (key->key() == Qt::Key_Escape) {
        hide();
        return true;
    }
    if (watched == field_) {
        if (enter) {
            takeTyped();
            return true;
        }
        if ((key->key() == Qt::Key_Down || key->key() == Qt::Key_PageDown) && list_->count() > 0) {
            list_->setFocus(Qt::TabFocusReason);
            list_->setCurrentRow(0);
            return true;
        }
        return false;
    }
    if (watched == list_) {
        if (enter) {
            take(list_->currentItem());
            return true;
        }
        // Not a Tab focus: the field would select its text, and the next key replace it.
        if (key->key() == Qt::Key_Up && list_->currentRow() <= 0) {
            field_->setFocus(Qt::OtherFocusReason);
            return true;
        }
        const bool typing = key->key() == Qt::Key_Backspace || (!key->text().isEmpty() && key->text().at(0).isPrint());
        if (typing) {
            field_->setFocus(Qt::OtherFocusReason);
            QApplication::sendEvent(field_, key);
            return true;
        }
    }
    return false;
}

}  // namespace ormis::window
