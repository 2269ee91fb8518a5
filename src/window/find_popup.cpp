#include "window/find_popup.h"

#include "toolkit/accessibility/announcement_label.h"
#include "toolkit/fonts.h"
#include "window/shown_text.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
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

void colourNote(QLabel& note, const QColor& colour)
{
    QPalette palette = note.palette();
    palette.setColor(QPalette::WindowText, colour);
    note.setPalette(palette);
}

}  // namespace

QString finderText(const char* text) { return QCoreApplication::translate("FindPopup", text); }

FindPopup::FindPopup(QWidget* window, TakeHandler take)
    : QFrame(window),
      take_(std::move(take)),
      field_(new QLineEdit(this)),
      list_(new QListWidget(this)),
      hint_(new QLabel(this)),
      message_(new toolkit::AnnouncementLabel(this))
{
    hide();
    setFrameStyle(QFrame::Box | QFrame::Plain);
    // Laid over the window's drawing, it paints its own ground.
    setAutoFillBackground(true);
    setFont(toolkit::designFont(toolkit::kMsSansSerif, 9.75, false));
    setAccessibleName(finderText(QT_TRANSLATE_NOOP("FindPopup", "Поиск транзистора по обозначению")));

    field_->setPlaceholderText(finderText(QT_TRANSLATE_NOOP("FindPopup", "КТ3107Б или kt3107b")));
    field_->setMaxLength(int(marking::kTypedLimit));
    field_->setAccessibleName(finderText(QT_TRANSLATE_NOOP("FindPopup", "Обозначение транзистора")));
    list_->setAccessibleName(finderText(QT_TRANSLATE_NOOP("FindPopup", "Подходящие обозначения")));
    list_->setItemDelegate(new RecordMarkDelegate(list_));
    list_->setUniformItemSizes(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The hint and a message take turns in one place, with room for a message of two lines,
    // so the box keeps its size whatever the note says.
    for (QLabel* note : {hint_, static_cast<QLabel*>(message_)}) {
        note->setWordWrap(true);
        note->setMinimumHeight(2 * QFontMetrics(font()).lineSpacing());
        note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    colourNote(*hint_, QApplication::palette().color(QPalette::PlaceholderText));
    colourNote(*message_, QColor(170, 0, 0));
    message_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);
    layout->addWidget(field_);
    layout->addWidget(list_);
    layout->addWidget(hint_);
    layout->addWidget(message_);
    setFocusProxy(field_);

    connect(field_, &QLineEdit::textChanged, this, [this] { refill(); });
    connect(list_, &QListWidget::itemClicked, this, [this](const QListWidgetItem* item) { this->take(item); });
    // Wherever the focus goes outside the finder (Tab, a click the window takes), it closes.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (isVisible() && now && now != this && !isAncestorOf(now))
            hide();
    });
}

QLabel& FindPopup::note() const { return message_->isHidden() ? *hint_ : *message_; }

FindPopup::~FindPopup() = default;

void FindPopup::setCompletion(marking::NameCompletion completion)
{
    completion_ = std::move(completion);
    refill();
}

void FindPopup::popUpUnder(const QRect& anchor)
{
    returnFocus_ = QApplication::focusWidget();
    field_->clear();
    refill();

    const QFontMetrics fm(font());
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list_);
    const int rowWidth = fm.horizontalAdvance(QString::fromUtf8(kWidestName)) +
        fm.horizontalAdvance(finderText(kHasRecordMark)) + 2 * fm.averageCharWidth();
    const int rowHeight = list_->count() > 0 ? list_->sizeHintForRow(0) : fm.height();
    list_->setFixedHeight(kRowsShown * rowHeight + 2 * list_->frameWidth());
    const int width = std::max(anchor.width(), rowWidth + scrollBar + 2 * list_->frameWidth() + 8 + 2 * frameWidth());
    setFixedWidth(width);
    adjustSize();

    QPoint place(anchor.left(), anchor.bottom() + 1);
    const QRect room = parentWidget()->rect();
    if (place.y() + height() > room.bottom() + 1)
        place.setY(std::max(room.top(), anchor.top() - height()));
    place.setX(std::clamp(place.x(), room.left(), std::max(room.left(), room.right() + 1 - width)));
    move(place);
    raise();
    show();
    qApp->installEventFilter(this);
    field_->setFocus(Qt::PopupFocusReason);
}

void FindPopup::refill()
{
    const QString typed = field_->text();
    list_->clear();
    for (const marking::Offer& offer : completion_.offers(typed.toStdString())) {
        const QString shown = shownName(offer.name);
        auto* item = new QListWidgetItem(shown, list_);
        item->setData(kHasRecordRole, offer.hasRecord);
        item->setData(kComposedNameRole, utf8(offer.name));
        // A screen reader reads the mark the eye sees.
        item->setData(Qt::AccessibleTextRole,
                      offer.hasRecord ? shown + QString::fromUtf8(", ") + finderText(kHasRecordMark) : shown);
    }
    if (list_->count() == 0 && !typed.isEmpty())
        showNote(finderText(kNoSuchNameMessage), true, message_->isHidden());
    else
        showNote(finderText(kFinderKeysHint), false, false);
}

void FindPopup::takeTyped()
{
    // Every UTF-16 unit goes, a NUL among them: nothing pasted is cut.
    const QByteArray typed = field_->text().toUtf8();
    takeText(std::string(typed.constData(), std::size_t(typed.size())));
}

void FindPopup::take(const QListWidgetItem* item)
{
    if (!item || !isVisible())
        return;
    takeText(item->data(kComposedNameRole).toString().toStdString());
}

// The owner places the focus before the finder hides, so the focus never passes through
// whatever follows the finder in the window's order (a screen reader would read it).
void FindPopup::takeText(const std::string& text)
{
    switch (take_(text)) {
    case Taken::chosen: hide(); break;
    case Taken::several: showNote(finderText(kSeveralNamesMessage), true, true); break;
    case Taken::none: showNote(finderText(kNoSuchNameMessage), true, true); break;
    }
}

void FindPopup::dismiss()
{
    if (returnFocus_ && returnFocus_->isVisible())
        returnFocus_->setFocus(Qt::OtherFocusReason);
    hide();
}

void FindPopup::hideEvent(QHideEvent* event)
{
    qApp->removeEventFilter(this);
    QFrame::hideEvent(event);
}

void FindPopup::showNote(const QString& text, bool isMessage, bool announce)
{
    if (isMessage) {
        hint_->hide();
        message_->say(text, announce || message_->isHidden());
    } else {
        message_->hide();
        if (hint_->text() != text)
            hint_->setText(text);
        hint_->show();
    }
    // Where-am-I on the field reads the message too.
    // Only on a change: every change is an event a screen reader handles while the user types.
    if (const QString description = isMessage ? text : QString(); field_->accessibleDescription() != description)
        field_->setAccessibleDescription(description);
}

bool FindPopup::eventFilter(QObject* watched, QEvent* event)
{
    // A press outside closes the finder and goes no further, as a popup's would.
    if (event->type() == QEvent::MouseButtonPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (isVisible() && widget && widget != this && !isAncestorOf(widget) && widget->window() == window()) {
            dismiss();
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::KeyPress && (watched == field_ || watched == list_))
        return keyPressed(watched, *static_cast<QKeyEvent*>(event));
    return QFrame::eventFilter(watched, event);
}

bool FindPopup::keyPressed(QObject* watched, const QKeyEvent& key)
{
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    if (key.key() == Qt::Key_Escape) {
        dismiss();
        return true;
    }
    if (watched == field_) {
        if (enter) {
            takeTyped();
            return true;
        }
        if ((key.key() == Qt::Key_Down || key.key() == Qt::Key_PageDown) && list_->count() > 0) {
            // The cursor first, so the list's own focus handling finds one and moves nothing.
            list_->setCurrentRow(0);
            list_->setFocus(Qt::TabFocusReason);
            focusRow(0);
            return true;
        }
        return false;
    }
    if (enter) {
        take(list_->currentItem());
        return true;
    }
    // Not a Tab focus: the field would select its text, and the next key replace it.
    if (key.key() == Qt::Key_Up && list_->currentRow() <= 0) {
        field_->setFocus(Qt::OtherFocusReason);
        return true;
    }
    const bool typing = key.key() == Qt::Key_Backspace || (!key.text().isEmpty() && key.text().at(0).isPrint());
    if (typing) {
        field_->setFocus(Qt::OtherFocusReason);
        QKeyEvent copy(key.type(), key.key(), key.modifiers(), key.text(), key.isAutoRepeat(), key.count());
        QApplication::sendEvent(field_, &copy);
        return true;
    }
    return false;
}

// The list tells of its cursor only when the cursor moves while it has the focus; on the way
// in from the field the focus event for the list itself would be the last a reader hears.
void FindPopup::focusRow(int row)
{
    QAccessibleEvent focus(list_, QAccessible::Focus);
    focus.setChild(row);
    QAccessible::updateAccessibility(&focus);
}

}  // namespace ormis::window
