// SPDX-License-Identifier: MIT
#include "toolkit/platform/translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QObject>
#include <QTranslator>
#include <QVariant>
#include <memory>

namespace tk {

namespace {

// Process-wide catalogue state behind every function here; it lives outside any application
// object, so catalogues can be loaded and texts translated before the application is made.
struct State
{
    // The translator that loadTranslations made; useTranslator drops it whenever another
    // translator takes its place, after that one has been uninstalled.
    std::unique_ptr<QTranslator> owned;
    // The catalogue in use: owned.get(), or a translator handed to useTranslator, which stays the
    // caller's.
    QTranslator *translator = nullptr;
    QString language = QStringLiteral("en");
    // Whether the catalogues are installed with the application; uninstall clears it, so a change
    // of translator removes the old one first.
    bool installed = false;
    // Qt's own catalogue for the language, loaded and installed with the guide's.
    std::unique_ptr<QTranslator> qt;
    // The language Qt's catalogue was last looked up for: a lookup that found nothing is not
    // repeated until the language changes.
    QString qtLanguage;
    DeclaredTextObserver observer;
};

State &state()
{
    // Built on the first call, so it is ready however early the first translation is asked for.
    static State s;
    return s;
}

// Name of the dynamic property that keeps a translated property's source text: "tkSource:text" for
// "text".
QByteArray sourceKey(const char *property) { return QByteArray("tkSource:") + property; }

void uninstall()
{
    State &s = state();
    if (s.installed && QCoreApplication::instance()) {
        if (s.translator)
            QCoreApplication::removeTranslator(s.translator);
        if (s.qt)
            QCoreApplication::removeTranslator(s.qt.get());
    }
    // Cleared even when the application object is gone and nothing could be removed.
    s.installed = false;
}

} // namespace

QString findCatalogue(const QString &base, const QString &language)
{
    const QString file = QStringLiteral(":/i18n/%1_%2.qm").arg(base, language);
    return QFile::exists(file) ? file : QString();
}

QStringList qtCatalogueFolders()
{
    // Qt's translations folder first, then translations/ beside the program, which only an
    // application object can name; the second is left out when it is the same folder.
    QStringList folders{QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    if (QCoreApplication::instance()) {
        const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
        if (!folders.contains(beside))
            folders.append(beside);
    }
    return folders;
}

QString findQtCatalogue(const QString &language)
{
    // Qt's texts are English already, so English needs no catalogue.
    if (language.isEmpty() || language == QLatin1String("en"))
        return QString();
    const QString name = QStringLiteral("qtbase_%1.qm").arg(language);
    for (const QString &folder : qtCatalogueFolders()) {
        const QString file = QDir(folder).filePath(name);
        if (QFileInfo(file).isFile())
            return file;
    }
    return QString();
}

QString loadTranslations(const QString &base, const QStringList &languages)
{
    for (const QString &entry : languages) {
        // "de-DE" and "de_DE" name the region after the language; a catalogue for the language
        // alone serves every region.
        QString name = entry;
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        // Example: "de-AT" becomes "de_AT" with the language "de"; "de_AT" and then "de" are tried
        // before the next entry of the list.
        const QString language = name.section(QLatin1Char('_'), 0, 0).toLower();
        // "C" (the POSIX locale) counts as English; an English entry ends the search, so languages
        // listed after it are not used.
        if (language == QLatin1String("en") || language == QLatin1String("c"))
            break; // the source language, wanted before any other
        for (const QString &candidate : {name, language}) {
            const QString file = findCatalogue(base, candidate);
            if (file.isEmpty())
                continue;
            auto translator = std::make_unique<QTranslator>();
            // A file that does not load is skipped like a missing one.
            if (!translator->load(file))
                continue;
            // useTranslator runs before owned takes the new translator, so it still sees the
            // previous catalogue as owned and deletes it after uninstalling it; the new one then
            // becomes owned.
            useTranslator(translator.get(), candidate);
            state().owned = std::move(translator);
            return candidate;
        }
    }
    // No catalogue: back to English, and the previous catalogue is uninstalled and dropped.
    useTranslator(nullptr, QString());
    return uiLanguage();
}

void installTranslations()
{
    State &s = state();
    // Without an application object nothing can be installed; the loaded catalogue waits for a
    // later call.
    if (!s.translator || s.installed || !QCoreApplication::instance())
        return;
    // Qt's catalogue needs the application object to find the folder beside the program; it is
    // installed first, so that the guide's own texts are looked up before it.
    if (s.qtLanguage != s.language) {
        s.qt.reset();
        s.qtLanguage = s.language;
        const QString file = findQtCatalogue(s.language);
        auto qt = std::make_unique<QTranslator>();
        if (!file.isEmpty() && qt->load(file))
            s.qt = std::move(qt);
    }
    if (s.qt)
        QCoreApplication::installTranslator(s.qt.get());
    // The result is kept as the flag that uninstall checks before removing the catalogues.
    s.installed = QCoreApplication::installTranslator(s.translator);
}

QString uiLanguage() { return state().language; }

QString catalogueText(const char *context, const char *source, const char *disambiguation)
{
    // The translator is asked directly rather than through the application, so this works before
    // the application object exists.
    if (QTranslator *t = state().translator) {
        const QString text = t->translate(context, source, disambiguation);
        // Qt gives a null string for a text the catalogue lacks; the source text is then returned
        // as is.
        if (!text.isNull())
            return text;
    }
    return QString::fromUtf8(source);
}

void useTranslator(QTranslator *translator, const QString &language)
{
    State &s = state();
    // The current translator leaves the application before the owned one can be deleted, so the
    // application never holds a deleted translator.
    uninstall();
    // The owned translator is kept only when it is the one being put in use again.
    if (translator != s.owned.get())
        s.owned.reset();
    s.translator = translator;
    s.language = translator ? language : QStringLiteral("en");
    // Installs at once when the application exists; otherwise installTranslations does it later.
    installTranslations();
}

QString translateDeclared(const QString &context, const QString &property, const QString &source)
{
    // A menu item's "-" is a separator line, not a text.
    if (source.isEmpty() || source == QLatin1String("-"))
        return source;
    // The observer hears every declared text, also when no catalogue is loaded, so the extractor
    // collects them in English.
    if (state().observer)
        state().observer(context, property, source);
    if (!state().translator)
        return source;
    // Held in a variable because catalogueText reads the source through this pointer, also for its
    // fallback; the context's and property's temporaries last until the end of the statement.
    const QByteArray utf8 = source.toUtf8();
    return catalogueText(context.toUtf8().constData(), utf8.constData(), property.toUtf8().constData());
}

void setDeclaredTextObserver(DeclaredTextObserver observer) { state().observer = std::move(observer); }

QString sourceText(const QObject *object, const char *property)
{
    if (!object)
        return QString();
    const QVariant source = object->property(sourceKey(property).constData());
    // A translated property carries its source in the "tkSource:" property; an untranslated one is
    // its own source. A null object gives an empty string.
    return source.isValid() ? source.toString() : object->property(property).toString();
}

void setSourceText(QObject *object, const char *property, const QString &source)
{
    // The object must not be null.
    object->setProperty(sourceKey(property).constData(), source);
}

QString localizedFile(const QString &path)
{
    const QString language = uiLanguage();
    if (language == QLatin1String("en"))
        return path;
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    // Example: ":/help/help.rtf" in "de_AT" tries ":/help/help.de_AT.rtf", then
    // ":/help/help.de.rtf"; a dot before the last slash belongs to a folder, so ":/a.d/readme"
    // tries ":/a.d/readme.de".
    const QString stem = dot > path.lastIndexOf(QLatin1Char('/')) ? path.left(dot) : path;
    const QString extension = dot > path.lastIndexOf(QLatin1Char('/')) ? path.mid(dot) : QString();
    for (const QString &candidate : {language, language.section(QLatin1Char('_'), 0, 0)}) {
        const QString file = stem + QLatin1Char('.') + candidate + extension;
        if (QFile::exists(file))
            return file;
    }
    // No variant exists: the file itself.
    return path;
}

} // namespace tk
