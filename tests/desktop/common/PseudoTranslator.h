// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>

#include <QChar>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTranslator>

// A pseudo-translation for the tests: every text that goes through Qt's
// translation comes back marked and about 40% longer, the way German or
// French grows an English text. A visible text without the marks was never
// translated; a widget that cuts a marked text off would cut a real
// translation off too.
//
// The marks wrap each line of a text (prompts hold "text\nshort name"), and
// the padding goes before a menu item's tab, so the key after the tab, the
// accelerator '&' and the %1 markers stay as they are.
class CPseudoTranslator : public QTranslator {
public:
    static constexpr QChar kOpen = QChar(0x27E6);   // ⟦
    static constexpr QChar kClose = QChar(0x27E7);  // ⟧

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char* disambiguation = nullptr,
                      int n = -1) const override {
        Q_UNUSED(context);
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (!source || !*source) return QString();
        QStringList lines = QString::fromUtf8(source).split(QLatin1Char('\n'));
        for (QString& line : lines) line = Mark(line);
        return lines.join(QLatin1Char('\n'));
    }

    // Whether a text carries the marks of a translated one.
    static bool IsMarked(const QString& text) { return text.contains(kOpen) && text.contains(kClose); }

private:
    static QString Mark(const QString& line) {
        if (line.isEmpty()) return line;
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        const QString body = tab < 0 ? line : line.left(tab);
        const QString rest = tab < 0 ? QString() : line.mid(tab);
        const QString padding(std::max<qsizetype>(1, body.size() * 2 / 5), QChar(0x00E9));  // é
        return kOpen + body + padding + kClose + rest;
    }
};

// Installs the pseudo-translation into the running application for the
// lifetime of the object.
class ScopedPseudoTranslation {
public:
    ScopedPseudoTranslation() { QCoreApplication::installTranslator(&m_translator); }
    ~ScopedPseudoTranslation() { QCoreApplication::removeTranslator(&m_translator); }
    ScopedPseudoTranslation(const ScopedPseudoTranslation&) = delete;
    ScopedPseudoTranslation& operator=(const ScopedPseudoTranslation&) = delete;

private:
    CPseudoTranslator m_translator;
};
