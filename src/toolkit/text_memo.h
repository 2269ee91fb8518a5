// What a control worked out for a text (its width, its layout), kept for the next time the same
// text comes back: a lookup sets the lines and captions to texts they have mostly shown before.
// Captions made from free text (a finder's typing, a damaged file's names) would grow it without
// end, so it forgets everything once it holds a screenful.
#pragma once

#include <QHash>
#include <QString>

#include <utility>

namespace ormis::toolkit {

template <class Value>
class TextMemo {
public:
    const Value* find(const QString& text) const
    {
        const auto it = kept_.constFind(text);
        return it == kept_.cend() ? nullptr : &*it;
    }
    const Value& keep(const QString& text, Value value)
    {
        if (kept_.size() >= kRemembered && !kept_.contains(text))
            kept_.clear();
        return *kept_.insert(text, std::move(value));
    }
    void clear() { kept_.clear(); }

private:
    static constexpr qsizetype kRemembered = 256;
    QHash<QString, Value> kept_;
};

}  // namespace ormis::toolkit
