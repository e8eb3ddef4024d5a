/*
 * Turns Han characters into toneless syllables one code point at a time, and matches names against
 * typed text by either form. A converter built on first need is shared by all callers, together
 * with a cache that spares ICU repeated characters; one mutex guards both.
 */
#include "platform/pinyin.h"

#include "platform/error.h"
#include "platform/worker.h"

#include <QHash>

#include <unicode/translit.h>

#include <mutex>

namespace tavo {

namespace {

/// Remembers the syllable of each character, because ICU needs tens of microseconds for one.
class Syllables {
public:
    static Syllables& instance() {
        static Syllables syllables;
        return syllables;
    }

    QString of(char32_t character) {
        const std::scoped_lock lock(mutex_);
        QString& syllable = known_[character];
        if (syllable.isEmpty())
            syllable = transliterate(character);
        return syllable;
    }

private:
    Syllables() {
        UErrorCode status = U_ZERO_ERROR;
        transliterator_.reset(icu::Transliterator::createInstance("Han-Latin", UTRANS_FORWARD, status));
        if (U_FAILURE(status))
            throw Error(QString("拼音转换不可用:") + u_errorName(status));
    }

    QString transliterate(char32_t character) const {
        icu::UnicodeString text(static_cast<UChar32>(character));
        transliterator_->transliterate(text);
        // Decomposed, "lǜ" is l, u, U+0308 and the tone mark. The pair u and U+0308 must become
        // "v" before the marks are dropped, or the result would be "lu" instead of "lv".
        return QString::fromUtf16(text.getBuffer(), text.length())
            .normalized(QString::NormalizationForm_D)
            .replace("u\u0308", "v")
            .removeIf([](QChar letter) { return letter.isMark(); });
    }

    std::mutex mutex_;
    std::unique_ptr<icu::Transliterator> transliterator_;
    QHash<char32_t, QString> known_;
};

} // namespace

void warmUpPinyin() {
    appLifetime().start(onWorker([] { toPinyin(u"婚"); }));
}

QString toPinyin(QStringView text) {
    QString pinyin;
    // Going through UCS-4 keeps rare characters whole, which UTF-16 splits into two surrogates.
    for (const char32_t character : text.toUcs4()) {
        if (QChar::script(character) == QChar::Script_Han)
            pinyin += Syllables::instance().of(character);
        else
            pinyin += QChar::fromUcs4(character);
    }
    return pinyin;
}

bool matchesNameOrPinyin(const QString& name, const QString& query) {
    return name.contains(query) || toPinyin(name).contains(query, Qt::CaseInsensitive);
}

} // namespace tavo
