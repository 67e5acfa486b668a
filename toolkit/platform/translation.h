// SPDX-License-Identifier: MIT
// The guide in the user's language. English is the source language; a catalogue (Qt Linguist,
// compiled to .qm) per further language is looked for only in the program's own resources, at
// :/i18n/<base>_<language>.qm, where the build embeds them: of the guide's own texts nothing is read
// from the disk (Qt's own catalogue for the language is: findQtCatalogue). The language follows the
// desktop (QLocale::uiLanguages(): LANGUAGE, LC_ALL, LC_MESSAGES, LANG); without a catalogue for any
// of its languages the guide stays English, Qt's texts too.
//
// Declared texts are translated with the component's path in the description as the context
// ("MainForm/ModePanel/ModeCombo") and the property's name as the disambiguation. A text that was
// translated keeps its source text, so that code that looks for a declared item ("&File") finds it
// in any language.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QObject;
class QTranslator;

namespace tk {

// The catalogue for `language` ("de") among the program's resources (":/i18n/settings_de.qm"), or
// an empty string. `base` is the catalogue's name without language and extension ("settings").
QString findCatalogue(const QString &base, const QString &language);

// Qt's own catalogue for `language` ("de": qtbase_de.qm), with the texts of Qt's dialogs and the
// names of keys in shortcuts ("Strg+P"): in Qt's translations folder (QLibraryInfo, on Debian
// qt6-translations-l10n's), else in translations/ beside the program, where the Windows program
// carries them (that folder is known once the application object exists). Empty when neither has it.
QString findQtCatalogue(const QString &language);

// Loads the catalogue of the first of `languages` that has one (the region dropped as a second
// choice: de_AT finds de) and remembers the language. Needs no application object; returns the
// language used, "en" when none was found.
QString loadTranslations(const QString &base, const QStringList &languages);
// Installs the loaded catalogue with the application (call once the application object exists),
// and Qt's own catalogue for its language when there is one.
void installTranslations();
// The language of the loaded catalogue: "en" without one.
QString uiLanguage();
// Translates a text with the loaded catalogue, also before the application object exists.
QString catalogueText(const char *context, const char *source, const char *disambiguation = nullptr);

// Uses `translator` as the loaded catalogue for `language` (for tests and for a catalogue that is
// not in a standard place); nullptr goes back to English. The translator is not owned.
void useTranslator(QTranslator *translator, const QString &language);

// A declared text in the user's language.
QString translateDeclared(const QString &context, const QString &property, const QString &source);
// Called with every declared text that the reader translates (the extractor of the catalogues
// listens); an empty function stops it.
using DeclaredTextObserver = std::function<void(const QString &context, const QString &property, const QString &source)>;
void setDeclaredTextObserver(DeclaredTextObserver observer);

// The source (English) text of a property whose value was translated; the property's value for one
// that was not.
QString sourceText(const QObject *object, const char *property);
void setSourceText(QObject *object, const char *property, const QString &source);

// The file of a language variant of a resource: ":/help/help.de.rtf" for ":/help/help.rtf" when
// the guide runs in German and that file exists, else the file itself.
QString localizedFile(const QString &path);

} // namespace tk
