/*
 * Chooses menu letters in two passes: the first gathers the letters that the items already mark,
 * the second marks the rest around them. The lowercase letters in `taken` are the state that the
 * passes share.
 */
#include "host/desktop/mnemonics.h"

namespace velonte {
namespace {

// The letter that a marked text already has, or a null character.
QChar MarkedLetter(const QString& text) {
    // Two ampersands stand for a literal one and are skipped as a pair, so "R&&D &Save" gives 's'.
    for (qsizetype at = 0; at + 1 < text.size(); ++at) {
        if (text[at] != '&') continue;
        if (text[at + 1] != '&') return text[at + 1].toLower();
        ++at;
    }
    return {};
}

}  // namespace

QString WithMnemonic(const QString& text, QString& taken) {
    const auto isFree = [&](qsizetype at) {
        const QChar letter = text[at];
        return letter.isLetterOrNumber() && !taken.contains(letter.toLower());
    };
    qsizetype chosen = -1;
    for (qsizetype at = 0; at < text.size() && chosen < 0; ++at) {
        const bool startsWord = at == 0 || !text[at - 1].isLetterOrNumber();
        if (startsWord && isFree(at)) chosen = at;
    }
    for (qsizetype at = 0; at < text.size() && chosen < 0; ++at) {
        if (isFree(at)) chosen = at;
    }
    if (chosen < 0) return text;
    taken += text[chosen].toLower();
    QString marked = text;
    // With 's' taken, "Save as" becomes "Save &as".
    return marked.insert(chosen, '&');
}

void GiveMnemonics(QMenu& menu) {
    QString taken;
    for (const QAction* action : menu.actions()) {
        if (const QChar letter = MarkedLetter(action->text()); !letter.isNull()) taken += letter;
    }
    for (QAction* action : menu.actions()) {
        if (action->isSeparator() || !MarkedLetter(action->text()).isNull()) continue;
        // Literal ampersands are doubled before the letter is marked; doubled afterwards, the mark
        // itself would turn into text.
        action->setText(WithMnemonic(QString(action->text()).replace('&', "&&"), taken));
    }
}

}  // namespace velonte
